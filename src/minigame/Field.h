#pragma once

#include <array>

/// The rhythm game's lanes are numbered from 1, left to right.
constexpr int LaneCount = 4;

template <class T>
using PerLane = std::array<T, LaneCount + 1>;

/// From the middle of the game panel.
inline constexpr PerLane<float> laneX = {0, -360, -120, 120, 360};

/// The objects that press a lane when a touch lands on them.
inline constexpr PerLane<const char*> LaneButtonNames = {"", "Image_TonutoButton1", "Image_TonutoButton2",
                                                         "Image_TonutoButton3", "Image_TonutoButton4"};
