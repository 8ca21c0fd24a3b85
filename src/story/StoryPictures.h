#pragma once

constexpr int StoryPictureCount = 31;

// The pictures that open a staff roll and that close each of the three.
constexpr int StaffRollPicture = 31;
constexpr int NormalEndPicture = 24;
constexpr int TrueEndPicture = 29;
constexpr int MuzuiEndPicture = 30;
