#pragma once

#include "engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text taken apart into its characters and its colored runs.
struct RichText
{
    struct Run
    {
        std::size_t begin; ///< Bytes into `plain`.
        std::size_t end;
        Color color;
    };

    std::string plain;     ///< Always valid UTF-8.
    std::vector<Run> runs; ///< An inner run follows the one around it.
};

/// Reads "<color=#RRGGBBAA>" and "</color>". An unclosed run lasts to the end; anything else is plain text.
RichText ParseRichText(std::string_view text);

} // namespace engine
