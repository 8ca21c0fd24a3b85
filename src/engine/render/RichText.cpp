/*
 * Splits marked-up text in one pass into plain bytes and colored runs, with a stack that pairs
 * each closing tag with the innermost open run.
 */
#include "engine/render/RichText.h"

#include "engine/render/Handles.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view OpeningTag = "<color=#";
constexpr std::string_view ClosingTag = "</color>";
constexpr std::size_t DigitCount = 8;
constexpr std::size_t OpeningLength = OpeningTag.size() + DigitCount + 1;

std::optional<Color> OpeningColor(std::string_view text)
{
    if (!text.starts_with(OpeningTag) || text.size() < OpeningLength || text[OpeningLength - 1] != '>')
        return std::nullopt;
    const char* digits = text.data() + OpeningTag.size();
    std::uint32_t rgba = 0;
    // Parsing stops at the first character that is no hex digit, so a short or broken number
    // leaves the tag as plain text.
    if (std::from_chars(digits, digits + DigitCount, rgba, 16).ptr != digits + DigitCount)
        return std::nullopt;
    // FF800080 gives the color FF8000 and an alpha of 128 / 255, about 0.5.
    return Color::FromHex(rgba >> 8).WithAlpha((rgba & 255) / 255.0f);
}

} // namespace

RichText ParseRichText(std::string_view text)
{
    RichText result;
    // An empty view may hold a null pointer, which GLib rejects.
    if (text.empty())
        return result;
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    // Indices, because `runs` may reallocate as it grows.
    std::vector<std::size_t> openRuns;
    for (std::string_view rest = valid.get(); !rest.empty();) {
        if (const std::optional<Color> color = OpeningColor(rest)) {
            openRuns.push_back(result.runs.size());
            result.runs.push_back({result.plain.size(), 0, *color});
            rest.remove_prefix(OpeningLength);
        } else if (rest.starts_with(ClosingTag) && !openRuns.empty()) {
            result.runs[openRuns.back()].end = result.plain.size();
            openRuns.pop_back();
            rest.remove_prefix(ClosingTag.size());
        } else {
            // Copying single bytes keeps the UTF-8 whole, since the ASCII tags cannot match inside
            // a longer character.
            result.plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    for (const std::size_t run : openRuns)
        result.runs[run].end = result.plain.size();
    return result;
}

} // namespace engine
