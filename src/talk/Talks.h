#pragma once

#include "core/Text4.h"
#include "talk/TalkCodes.h"

#include <array>
#include <vector>

/// A talk as it is written: plain lines, each of which fits the talk box whole.
/// A line without a speaker's name is Grandpa's; anybody else is named at the start of the first line.
struct Talk
{
    int number = TalkNone;
    std::vector<Text4> lines;
    /// An effect for each line, from the first. The last line has none, so that the music is back up at the end.
    std::array<int, MaxTalkLines> sounds{};
    /// Handed over when the talk ends.
    int itemId = 0;
};

std::vector<Talk> HomecomingTalks();
std::vector<Talk> AwayTalks();
std::vector<Talk> ChamiTalks();
std::vector<Talk> WorkbenchTalks();
