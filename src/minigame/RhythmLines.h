/*
 * Holds the rhythm game's lines as compile-time constants, each in Japanese, English, Vietnamese
 * and Chinese. Names in braces are places for numbers and must be spelled alike in all four texts.
 */
#pragma once

#include "core/Text4.h"

/// What the rhythm game's banners and its result say.
namespace rhythm {

// GiveClearBonus shows this late in a pass: with a passTime of 6 it is first due at a gameTime of
// 246 + 6 = 252 seconds, then every 2 seconds until the pass ends.
inline constexpr Text4 ClearBonus = {"クリア ボーナス", "Clear bonus!", "Đạt phần thưởng!", "奖金清晰！"};
inline constexpr Text4 ComboBonus = {"コンボ ボーナス", "Combo bonus!", "Phần thưởng kết hợp!", "Combo奖金！"};
inline constexpr Text4 ScoreBonus = {"スコア ボーナス", "Score bonus!", "Điểm thưởng!", "得分奖励！"};
inline constexpr Text4 RatsBonus = {"ネズミ ボーナス", "Rats bonus!", "Tiền thưởng chuột!", "鼠奖金！"};
/// On the banner of each pass after the first, when the rats come faster.
inline constexpr Text4 SpeedUp = {"スピード アップ！！", "Speed Up!!", "Tăng tốc!!", "加速啦！！"};

// clang-format off
inline constexpr Text4 MinutesPassed = {
    "おじいさん\n「時間を わすれる ほど 楽しんだ のう。\n{minutes}分も 経って いたのか」",
    "Grandpa: I had so much fun that I lost track of time. Has {minutes} minutes passed?",
    "Ông nội: Tôi đã có rất nhiều niềm vui mà tôi quên mất thời gian. Phút {minutes} đã trôi qua chưa?",
    "爷爷：我玩得太开心了，忘记了时间。{minutes} 分钟过去了吗？",
};

// The minutes are counted on top of the hours, so 75 minutes read rightly as 1 and 15.
inline constexpr Text4 HoursPassed = {
    "おじいさん\n「時間を わすれる ほど 楽しんだ のう。\n{hours}時間{minutes}分も 経って いたのか」",
    "Grandpa: I had so much fun that I lost track of time. Has {hours} time and {minutes} minutes passed?",
    "Ông nội: Tôi đã có rất nhiều niềm vui mà tôi quên mất thời gian. Thời gian {hours} và phút {minutes} đã trôi qua chưa?",
    "爷爷：我玩得太开心了，忘记了时间。 {hours} 时 {minutes} 分钟过去了吗？",
};

// The two closing line breaks leave a blank line before anything appended.
inline constexpr Text4 Totals = {
    "おじいさんスコア: {score}\nおじいさんコンボ: {combo}\nひろった宝: {treasures}\n\n",
    "Grandpa's Score: {score}\nGrandpa's Combo: {combo}\nGrandpa's Treasure: {treasures}\n\n",
    "Điểm số của ông nội: {score}\nCombo của ông nội: {combo}\nKho báu của ông nội: {treasures}\n\n",
    "爷爷的分数: {score}\n爷爷的Combo: {combo}\n爷爷的宝藏: {treasures}\n\n",
};
// clang-format on

} // namespace rhythm
