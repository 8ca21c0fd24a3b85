/*
 * Consumes a line from left to right, moving text and values to the result, which is never
 * searched itself.
 */
#include "core/Text4.h"

#include <algorithm>

std::string FillPlaceholders(std::string_view line, Placeholders values)
{
    std::string result;
    result.reserve(line.size());
    for (;;) {
        // Without a '{', open is npos and the second search fails too, so one test ends both
        // cases.
        const size_t open = line.find('{');
        const size_t close = line.find('}', open);
        if (close == std::string_view::npos)
            break;

        const auto found = std::ranges::find(values, line.substr(open + 1, close - open - 1), &Placeholder::name);
        if (found == values.end())
            result += line.substr(0, close + 1);
        else
            result.append(line.substr(0, open)).append(found->value);
        line.remove_prefix(close + 1);
    }
    result += line;
    return result;
}
