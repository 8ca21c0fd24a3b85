#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>

/// One step of typewriter text. The rest of the line stays in the widget, transparent,
/// so that the layout does not shift while the line grows.
class TalkTextGenerator : public engine::Single<TalkTextGenerator>
{
public:
    /// The line with its characters 0 to cnt showing.
    std::string GenerateTalkText(std::string_view message, int cnt) const;

    /// The line's length in characters, which is the number of steps that type it.
    static int CountCharacters(std::string_view message);
};
