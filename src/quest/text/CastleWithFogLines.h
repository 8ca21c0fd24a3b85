/*
 * Holds the story lines of the foggy castle in Japanese, English, Vietnamese and Chinese. They
 * follow the walk through the fog, with or without the Head Light, up to the boss and the gem.
 * None has a placeholder, so they suit the key event helpers that localise a line without values;
 * the item's name is typed into the text and has to be kept in step by hand.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the castle with fog.
namespace lines::castle {

constexpr Text4 LightFindsSomething = {
    "【ヘッドライト】が キリの 道を てらす。 おや、 なにか おちている ようだ。",
    "The [Head Light] cuts a path through the fog. What's that lying over there?",
    "[Đèn pha] rọi xuyên màn sương. Ơ, đằng kia có cái gì thế nhỉ?",
    "[头灯]照亮了雾蒙蒙的路。咦，那边好像有什么东西？",
};
// Opens with the same Japanese sentence as LightFindsSomething, but here the light shows a rat, so
// it leads into a fight rather than a find.
constexpr Text4 LightFindsRat = {
    "【ヘッドライト】が キリの 道を てらす。 光の 中から つよそうな ネズミが つっこんできた！",
    "The [Head Light] shines into the fog... and onto two big ears. A tough-looking rat charges!",
    "[Đèn pha] rọi vào sương... trúng ngay hai cái tai to. Một con chuột dữ tợn xông tới!",
    "[头灯]往雾里一照...照出两只大耳朵。一只凶猛的老鼠冲了过来！",
};
constexpr Text4 WalkingInCircles = {
    "ケルポは 先へ 進んだ。 ・・・ この 足あとは じぶんのだ。 同じ 道を ぐるぐる まわっている らしい。",
    "Kelpo walked on and found some pawprints. They were his own. He had been going around in circles!",
    "Kelpo đi mãi thì gặp một hàng dấu chân. Của chính chú chứ ai! Hóa ra nãy giờ chú cứ đi vòng tròn.",
    "凯波走着走着，发现一串脚印。这不是他自己的吗？原来一直在兜圈子！",
};
// Names the Head Light and tells the player to put it on, so it only makes sense once the cat can
// have one.
constexpr Text4 WearHeadLight = {
    "キリが こくて これ以上は 進めない。 【ヘッドライト】を 装備して もう一度 来よう。",
    "The fog is too thick to go on. Time to put on the [Head Light] and try again.",
    "Sương dày quá, không đi tiếp được. Hãy trang bị [Đèn pha] rồi thử lại nhé.",
    "雾太浓，没法再往前了。装备上[头灯]再来试试吧。",
};
// The same dead end without naming the item: it sends the player to Grandpa instead.
constexpr Text4 AskGrandpaAboutFog = {
    "キリが こくて これ以上は 進めない。 帰って おじいさんに 話して みよう。",
    "The fog is too thick to go on. Perhaps Grandpa will have an idea. Home it is.",
    "Sương dày quá, không đi tiếp được. Về kể cho ông nghe xem sao.",
    "雾太浓，没法再往前了。回家跟爷爷说说吧。",
};
constexpr Text4 NoLongerLost = {
    "【ヘッドライト】の おかげで もう 道に まよわない。 ケルポは まっすぐ おくへ 進んだ。",
    "With the [Head Light] on, there is no getting lost. Kelpo marched straight through the fog.",
    "Có [Đèn pha] thì chẳng lo lạc nữa. Kelpo thẳng tiến qua màn sương.",
    "有了[头灯]，再也不会迷路啦。凯波径直穿过了浓雾。",
};
// Leaves the rat unnamed, so the line does not depend on the boss's row in the enemy table.
constexpr Text4 BossAhead = {
    "キリの おくで 剣が きらり。 とても つよそうな ネズミが 道を ふさいでいる！",
    "A sword glints in the mist. A very strong rat is blocking the way!",
    "Ánh kiếm lóe lên trong sương. Một con chuột cực khỏe đang chặn đường!",
    "雾里剑光一闪。一只非常厉害的老鼠挡住了去路！",
};
// The count is written into the text in each language, so it is right only while four gems are
// really left. The speaker's name is part of the line as well.
constexpr Text4 FourGemsLeft = {
    "チャミ「きれいな 黄色 ・・・。 宝石は あと ４つですね。 今日は もう 帰りましょう」",
    "Chami: What a beautiful yellow! That leaves four gems. Let's head home for today.",
    "Chami: Màu vàng đẹp quá! Vậy là còn bốn viên nữa. Hôm nay mình về thôi anh.",
    "恰米：多漂亮的黄色呀！还剩四颗宝石。今天先回家吧。",
};

} // namespace lines::castle
