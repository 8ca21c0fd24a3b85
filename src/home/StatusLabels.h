#pragma once

#include "core/Text4.h"

#include <string>

/// The labels of status and equipment lines that the quest tab and the log tab have in common.
namespace StatusLabels {

/// Only Japanese has status labels of its own.
constexpr Text4 JapaneseOr(std::string_view japanese, std::string_view other)
{
    return {japanese, other, other, other};
}

constexpr Text4 Level = JapaneseOr("Lv  : ", "Lv  : ");
constexpr Text4 Health = JapaneseOr("体力: ", "HP  : ");
constexpr Text4 Attack = JapaneseOr("攻撃: ", "ATK : ");
constexpr Text4 Defence = JapaneseOr("防御: ", "DEF : ");
constexpr Text4 Experience = JapaneseOr("経験: ", "Exp : ");
constexpr Text4 NextLevel = JapaneseOr("あと: ", "Next: ");

constexpr Text4 Head = {"あたま: ", "Head: ", "Đầu: ", "头部: "};
constexpr Text4 Body = {"からだ: ", "Body: ", "Thân thể: ", "身体: "};
constexpr Text4 Foreleg = {"まえ足: ", "Foreleg: ", "Chân trước: ", "前腿: "};
constexpr Text4 HindLeg = {"後ろ足: ", "Hind leg: ", "Chân sau: ", "后腿: "};

/// Speed, jump or luck: its stars as the game counts them, followed in faint ink by the places of those still missing,
/// up to the four that a stat can reach, so that no stars read as nothing.
std::string StarsWithPlaces(int stars);

} // namespace StatusLabels
