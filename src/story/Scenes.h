#pragma once

#include "core/SoundCodes.h"
#include "core/Text4.h"

#include <vector>

struct StoryScene
{
    int pic;
    Text4 text;
    int se = SeNone;  // once it has faded in
    int se2 = SeNone; // as the player goes on
};

/// Scenes that are played in one go. They are numbered from 1 through all chapters, in order.
using StoryChapter = std::vector<StoryScene>;

/// From the opening to the seventh gem, and from the jewel to the true ending.
std::vector<StoryChapter> GemChapters();
std::vector<StoryChapter> JewelChapters();

/// Grandpa sees the cat off.
extern const StoryScene Farewell;
