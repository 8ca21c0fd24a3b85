#pragma once

#include "core/Text4.h"

#include <span>

/// What can be said on one floor: the narrator's line and Chami's two.
struct FloorTalk
{
    Text4 narration;
    Text4 chamiFirst;
    Text4 chamiSecond;
};

/// Each dungeon's floors, from the first.
namespace lines {
extern const std::span<const FloorTalk> CaveTalk;
extern const std::span<const FloorTalk> SeasideHideoutTalk;
extern const std::span<const FloorTalk> CastleWithFogTalk;
extern const std::span<const FloorTalk> FortressOfFireTalk;
extern const std::span<const FloorTalk> FloatingWindIslandTalk;
extern const std::span<const FloorTalk> SteelFortTalk;
extern const std::span<const FloorTalk> DragonMountainTalk;
extern const std::span<const FloorTalk> LighthouseTalk;
extern const std::span<const FloorTalk> RoadOfDarknessTalk;
extern const std::span<const FloorTalk> StaircaseOfLightTalk;
} // namespace lines
