/*
 * Supplies the event texts for the climb, from a stray attacker and the steep road to the rat that
 * bars the way and the last gem. The steep road is the branching part: Kelpo either crosses it
 * thanks to an item, or slips and is told what to do next.
 */
#pragma once

#include "core/Text4.h"

/// The key events of dragon mountain, up to the summit.
namespace lines::mountain {

// Says that Kelpo's dragon gear lights up, so it is true only while he wears some.
constexpr Text4 StrayDragonRat = {
    "とつぜん 龍印の 装備が 光りだした。 空から 龍ネズミが まいおりて おそってきた！",
    "All at once Kelpo's dragon gear began to shine. A dragon rat came swooping out of the sky!",
    "Bỗng trang bị rồng của Kelpo sáng rực lên. Một con chuột rồng từ trên trời sà xuống tấn công!",
    "凯波身上的龙装备突然发起光来。一只龙鼠从天上俯冲而下！",
};
// {item} is the name of what helped him; the brackets around it are already in the strings.
constexpr Text4 SteepRoadCrossed = {
    "カベの ように けわしい 道だ。 でも 【{item}】の おかげで ケルポは すいすい のぼれた。",
    "The road is as steep as a wall. Thanks to the [{item}], Kelpo trotted safely up it.",
    "Đường dốc đứng như bức tường. Nhờ có [{item}], Kelpo leo thoăn thoắt qua an toàn.",
    "山路陡得像一堵墙。多亏了[{item}]，凯波稳稳当当地爬了上去。",
};
// Tells only of the slip; AskGrandpaAboutRoad or WearClimbingBoots can then give the advice.
constexpr Text4 KelpoSlips = {
    "けわしい 道だ。 ケルポは そろり そろりと 進んだが ・・・ つるっ！ 足を すべらせて しまった！",
    "A terribly steep road. Kelpo went slowly, carefully, paw by paw... and slipped!",
    "Đường dốc quá chừng. Kelpo dò từng bước, thật chậm, thật khẽ... rồi trượt chân!",
    "好陡的山路。凯波一步一步，小心翼翼地往上爬...哧溜！脚下一滑！",
};
// For a Kelpo who does not yet know what would help on the steep road.
constexpr Text4 AskGrandpaAboutRoad = {
    "山道が けわしくて これ以上は のぼれない。 帰って おじいさんに そうだん しよう。",
    "This mountain is too steep for paws alone. Better go home and ask Grandpa.",
    "Đường núi dốc quá, không leo tiếp được. Về hỏi ông xem sao.",
    "山路太陡，爬不上去了。回家问问爷爷吧。",
};
// For a Kelpo who has the right item but is not wearing it. The Japanese verb is the one used for
// footwear, so {item} should name something worn on the feet.
constexpr Text4 WearClimbingBoots = {
    "山道が けわしくて これ以上は のぼれない。 【{item}】を はいて 出なおそう。",
    "The road is still too steep. Put on the [{item}] and start again.",
    "Đường vẫn dốc quá, không leo nổi. Hãy đi [{item}] vào rồi leo lại nhé.",
    "山路还是太陡了。穿上[{item}]重新出发吧。",
};
// The islands have a text with this same name; the namespaces keep the two apart.
constexpr Text4 BossAhead = {
    "岩の 上で つばさが ひろがった。 とても つよそうな ネズミが 道を ふさいでいる！",
    "Two wings unfold on the rocks ahead. A very strong rat is blocking the way!",
    "Trên mỏm đá, một đôi cánh xòe rộng. Một con chuột cực khỏe đang chặn đường!",
    "岩石上展开一对翅膀。一只非常厉害的老鼠挡住了去路！",
};
// The total of seven is written into the text, so it is true only once the last gem is in hand.
constexpr Text4 AllGemsGathered = {
    "チャミ「ケルポさん、 宝石が ７つ ぜんぶ そろいました！ さあ、 おうちに 帰りましょう！」",
    "Chami: Kelpo, that's all seven gems! Every single one! Come on, let's go home!",
    "Chami: Anh Kelpo ơi, đủ cả bảy viên đá quý rồi! Mình về nhà thôi!",
    "恰米：凯波，七颗宝石全都集齐啦！走，我们回家！",
};

} // namespace lines::mountain
