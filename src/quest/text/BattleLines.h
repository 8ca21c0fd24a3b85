/*
 * Holds the text of a battle's log rows, from the meeting through both sides' blows to the
 * outcome, in Japanese, English, Vietnamese and Chinese. Words in braces are placeholders filled
 * in by name, so a renamed one has to change in all four languages and wherever its value is
 * supplied.
 */
#pragma once

#include "core/Text4.h"

/// The rows that sum up a battle.
namespace lines::battle {

constexpr Text4 Appears = {
    "{enemy} が、あらわれた！\n\n体力 {hp}  攻撃 {atk}  防御 {def}",
    "{enemy} appeared!\n\nHP: {hp}  ATK: {atk}  DEF: {def}",
    "{enemy} xuất hiện!\n\nHP: {hp}  ATK: {atk}  DEF: {def}",
    "{enemy} 出现了！\n\nHP: {hp}  ATK: {atk}  DEF: {def}",
};
// With blows 3, dealt 45 and a Gray Rat, the English row reads "Kelpo attacked 3 times!" and, on
// the next line, "45 damage to Gray Rat!".
constexpr Text4 KelpoStrikes = {
    "ケルポは {blows} 回 攻撃した！\n{enemy} に {dealt}の ダメージ！",
    "Kelpo attacked {blows} times!\n{dealt} damage to {enemy}!",
    "Kelpo đã tấn công {blows} lần!\n{dealt} thiệt hại cho {enemy}!",
    "凯波攻击 {blows} 次！\n{dealt} 伤害 {enemy}!",
};
constexpr Text4 Criticals = {
    "跳びステータスの 効果により\nクリティカルヒットが{crits}回！",
    "{crits}critical hits due to [JUMP] status effect!",
    "{crits}đòn chí mạng do hiệu ứng trạng thái [JUMP]!",
    "[JUMP]状态效果带来 {crits} 次致命一击！",
};
constexpr Text4 HeldByDevilGear = {
    "悪魔の 装備に {held}回\n体の 自由を うばわれた！",
    "I've been deprived of my physical freedom {held} times by Devil's equipment!",
    "Tôi đã bị tước đoạt tự do thể chất {held} lần bởi trang bị của Ác quỷ!",
    "我已经被恶魔装备剥夺了 {held} 次身体自由了！",
};
// The rat's figures have names of their own, {enemyBlows} and {taken}, so they can share one set
// of values with {blows} and {dealt} without a clash.
constexpr Text4 EnemyStrikes = {
    "{enemy}は {enemyBlows} 回 攻撃した！\nケルポは {taken}の ダメージ！",
    "{enemy} attacked {enemyBlows} times! Kelpo does {taken} damage!",
    "{enemy} tấn công {enemyBlows} lần! Kelpo gây sát thương {taken}!",
    "{enemy} 攻击 {enemyBlows} 次！ 凯波造成 {taken} 伤害！",
};
constexpr Text4 Dodges = {
    "速さステータスの 効果により\n攻撃を{dodges}回 よけた！",
    "Dodged {dodges} attacks with [SPD] status effects!",
    "Né tránh {dodges} đòn tấn công với hiệu ứng trạng thái [SPD]!",
    "凭借[SPD]状态效果躲避了 {dodges} 次攻击！",
};
// Differs from Dodges only by a space before the number in the Japanese text; a change of wording
// belongs in both.
constexpr Text4 DodgesBeforeCollapse = {
    "速さステータスの 効果により\n攻撃を {dodges}回 よけた！",
    "Dodged {dodges} attacks with [SPD] status effects!",
    "Né tránh {dodges} đòn tấn công với hiệu ứng trạng thái [SPD]!",
    "凭借[SPD]状态效果躲避了 {dodges} 次攻击！",
};
// Promises no experience, unlike Defeated.
constexpr Text4 Escapes = {
    "{enemy}は にげだした ・・・。",
    "{enemy} escaped...",
    "{enemy} trốn thoát...",
    "{enemy} 逃走了...",
};
constexpr Text4 Defeated = {
    "{enemy}を やっつけた！\n経験値を {exp}ポイント かくとく！",
    "Defeated {enemy}! Get {exp} experience points!",
    "{enemy} bị đánh bại! Nhận {exp} điểm kinh nghiệm!",
    "击败 {enemy}！ 获得 {exp} 点经验值！",
};
// {item} stands inside the brackets, so its value should come without any.
constexpr Text4 OreChest = {
    "{enemy}は 宝箱を おとした。\n中から 【{item}】が 出てきた！",
    "{enemy} dropped a treasure chest. [{item}] came out from inside!",
    "{enemy} đánh rơi rương kho báu. [{item}] đi ra từ bên trong!",
    "{enemy} 掉落了一个宝箱。 [{item}]从里面出来了！",
};

} // namespace lines::battle
