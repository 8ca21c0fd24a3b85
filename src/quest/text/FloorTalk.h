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

namespace lines {

/// The same warning wherever a boss waits, so that the player learns to know it.
constexpr Text4 BossIsNear = {
    "ネズミの においが つよく なってきた。 いやな 予感に ケルポの ヒゲが ぴりぴり する。",
    "The smell of rat has grown much stronger. Kelpo's whiskers prickle. He has a bad feeling about this.",
    "Mùi chuột nồng hẳn lên. Ria Kelpo giần giật. Chú linh cảm có chuyện chẳng lành.",
    "老鼠的气味越来越浓了。凯波的胡子一阵发麻，有种不好的预感。",
};

// Each dungeon's floors, from the first.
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
