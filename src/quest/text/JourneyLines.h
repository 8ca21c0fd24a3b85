/*
 * Templates for the messages that open, accompany and close a quest, in four languages. The caller
 * replaces the names in braces with values. A level-up message can be put together from parts:
 * LevelReached ends with a line break and the gain pieces end with a space, so they can be
 * appended one after another.
 */
#pragma once

#include "core/Text4.h"

/// The frame of every quest: setting out, floors, levels and the way home.
namespace lines::journey {

constexpr Text4 Enters = {
    "ケルポは {dungeon}に 入った。",
    "The kelpor entered {dungeon}.",
    "Kelpodin đã nhập {dungeon}.",
    "凯波仔进入 {dungeon}。",
};
// None of the texts has a word for floor, so the value of {floor} appears just as given: a plain 3
// ends the English line with "3."
constexpr Text4 FloorBegins = {
    "{dungeon} {floor}の 冒険を 開始！",
    "Start quest {dungeon} {floor}.",
    "Bắt đầu nhiệm vụ {dungeon} {floor}.",
    "开始任务 {dungeon} {floor}。",
};
constexpr Text4 Fork = {
    "わかれ道が ある。 ケルポは カンを たよりに 進む道を 決めた。",
    "There is a fork in the road.Kelpo decided on a path based on intuition.",
    "Có một ngã ba đường. Kelpo quyết định con đường dựa trên trực giác.",
    "路上有一个岔路口。凯波 凭直觉决定走一条路。",
};
constexpr Text4 Walks = {
    "ケルポは 道を進んだ。 特に 変わった ところは なさそうだ。",
    "Kelpo made his way. There doesn't seem to be anything special about it.",
    "Kelpo làm theo cách của mình. Có vẻ như không có gì đặc biệt về nó.",
    "凯波走了出来。 似乎并没有什么特别的地方。",
};
// Opens with the same English sentence as Walks, so the player learns about the lost way only from
// the second sentence.
constexpr Text4 LosesTheWay = {
    "ケルポは 道を 進んだ。 ・・・ なんだか 同じ道に もどった 気がする。",
    "Kelpo made his way. ...I feel like I'm back on the same path somehow.",
    "Kelpo làm theo cách của mình. ...Tôi cảm thấy như mình đã quay trở lại con đường cũ bằng cách nào đó.",
    "凯波走了出来。 ...我感觉我又回到了同一条路上。",
};
// The line break at the end puts appended gains on a line of their own: level 5 with two gains
// reads "Kelpo has reached level 5!" and below it "HP +10 ATK +2".
constexpr Text4 LevelReached = {
    "ケルポは レベル{level}に 上がった！\n",
    "Kelpo has reached level {level}!\n",
    "Kelpo đã đạt cấp {level}!\n",
    "凯波已经达到 {level} 级了!\n",
};
// The plus sign is part of the text, so {n} has to come without a sign: 5 gives HP +5, while -5
// would give HP +-5. The space at the end separates this piece from the next one. The other gain
// pieces follow the same pattern.
constexpr Text4 HealthGain = {
    "体力 +{n} ",
    "HP +{n} ",
    "HP +{n} ",
    "HP +{n} ",
};
constexpr Text4 AttackGain = {
    "攻撃 +{n} ",
    "ATK +{n} ",
    "ATK +{n} ",
    "ATK +{n} ",
};
constexpr Text4 DefenceGain = {
    "防御 +{n} ",
    "DEF +{n} ",
    "DEF +{n} ",
    "DEF +{n} ",
};
constexpr Text4 SpeedGain = {
    "速 +{n} ",
    "SPD +{n} ",
    "SPD +{n} ",
    "SPD +{n} ",
};
constexpr Text4 JumpGain = {
    "跳 +{n} ",
    "JUMP +{n} ",
    "JUMP +{n} ",
    "JUMP +{n} ",
};
constexpr Text4 LuckGain = {
    "運 +{n} ",
    "LUCK +{n} ",
    "LUCK +{n} ",
    "LUCK +{n} ",
};
constexpr Text4 Collapses = {
    " ケルポは ちからつきて たおれた。",
    "Kelpo collapsed from exhaustion.",
    "Kelpo gục xuống vì kiệt sức.",
    "凯波因精疲力尽而倒下。",
};
constexpr Text4 DropsGear = {
    "{item} を おとして しまった ・・・。",
    "I dropped an {item}...",
    "Tôi đã đánh rơi một {item}...",
    "我掉了一个 {item}...",
};
constexpr Text4 IsCarriedOut = {
    "ふしぎな 力が ケルポを ダンジョンの 入口に はこんだ。",
    "A mysterious force carried Kelpo to the entrance of the dungeon.",
    "Một thế lực bí ẩn đã đưa Kelpo đến lối vào của ngục tối.",
    "一股神秘的力量将凯波带到了地牢的入口处。",
};
constexpr Text4 Returns = {
    "ケルポは {dungeon}から 帰った。",
    "Kelpo returned from {dungeon}.",
    "Kelpo trở về từ {dungeon}.",
    "凯波 从 {dungeon}回来了。",
};
// The brackets already stand around {dungeon}, so a name passed with its own would show them
// twice. The difficulty is fixed text, which makes the line true only for a clear on hard.
constexpr Text4 FirstHardClear = {
    "【むずい】で はじめて 【{dungeon}】を クリアした！",
    "Cleared [{dungeon}] for the first time on [hard]!",
    "Đã hoàn thành [{dungeon}] lần đầu tiên trên [khó]!",
    "在[困难]中首次通关 [{dungeon}]",
};
// The counts go in as bare numbers, because the Japanese text adds its own counters: 3 kills and 2
// finds give 3匹 and 2個. The lower lines are indented with a full-width space, which a search for
// ordinary spaces misses.
constexpr Text4 Results = {
    "【今回の冒険の結果】\n　たおしたネズミ: {kills}匹\n　ひろった宝: {finds}個",
    "[Quest result]\n　Rats: {kills}\n　Treasures: {finds}",
    "[Kết quả nhiệm vụ]\n　Chuột cống: {kills}\n　Châu báu: {finds}",
    "[任务结果]\n　鼠: {kills}\n　宝藏: {finds}",
};

} // namespace lines::journey
