/*
 * Supplies the scene on the summit: the dragon lands, speaks, grants a reward and flies off, and
 * Chami may add a remark. The arrival and the departure frame the scene, and the texts between
 * them are variants to choose from, some of which need a partner shown before or after. Names in
 * braces are slots for values known only during play; they are spelled the same in all four
 * languages, so one replacement serves each of them.
 */
#pragma once

#include "core/Text4.h"

/// The dragon on the summit of dragon mountain.
namespace lines::dragon {

// Opens the scene; the dragon's speeches assume that it has already landed.
constexpr Text4 Arrives = {
    "ケルポは ついに 山の ちょうじょうに ついた。 雲が われて 大きな 龍が まいおりてきた！",
    "Kelpo reached the very top of the mountain. The clouds parted, and down flew an enormous dragon!",
    "Kelpo đã lên tới đỉnh núi. Mây rẽ ra, và một con rồng khổng lồ bay xuống!",
    "凯波终于登上了山顶。云层分开，一条巨龙从天而降！",
};
// {n} is the number of levels. With 2 filled in, the English text ends "raise your level by 2".
constexpr Text4 GivesLevels = {
    "龍「けわしい 道を よくぞ のりこえた。 ほうびに レベルを {n}つ 上げて やろう」",
    "Dragon: Well overcame the rough road. As a reward, I'll raise your level by {n}.",
    "Rồng: Vượt qua con đường gồ ghề. Như một phần thưởng, tôi sẽ nâng cấp của bạn lên {n}.",
    "龙：很好地克服了艰难的道路。 作为奖励，我会将你的等级提升{n}。",
};
// Announces the reward by the item's present name, {old}; Strengthened then reports the result.
constexpr Text4 StrengthensOne = {
    "龍「けわしい 道を よくぞ のりこえた。 ほうびに {old}を 強化 してやろう」",
    "Dragon: Well overcame the rough road. As a reward, let's strengthen {old}.",
    "Rồng: Vượt qua con đường gồ ghề. Như một phần thưởng, hãy củng cố {old}.",
    "龙：很好地克服了艰难的道路。 作为奖励，让我们加强 {old}。",
};
// Needs both names, so {old} has to be kept from before the upgrade. With "Cap" and "Cap +1", the
// English reads "Cap was strengthened to Cap +1!"
constexpr Text4 Strengthened = {
    "龍の力で {old}が {new}に 強化された！",
    "With the power of the dragon, {old} was strengthened to {new}!",
    "Với sức mạnh của con rồng, {old} đã được tăng cường thành {new}!",
    "凭借龙之力量，{old} 强化到了 {new}!",
};
// {score} is the bare number, since the word for points is already in the text.
constexpr Text4 PraisesScore = {
    "龍「おぬしに かわり たくさんの ネズミを たおし {score}もの 点数を かくとく しておる」",
    "Dragon: I killed a lot of rats on your behalf and got {score} points.",
    "Rồng: Tôi đã giết rất nhiều chuột thay cho bạn và được {score} điểm.",
    "龙：我替你杀了很多老鼠，得到了 {score} 分。",
};
// The amount, five, is written out in words and is not a slot. The reward handed over has to match
// it, and a change means editing all four strings.
constexpr Text4 GivesCopper = {
    "龍「小さな 足で よくぞ ここまで のぼった。 ほうびに 銅鉱石を ５つ やろう」",
    "Dragon: A long climb for such short legs. Take five Copper Ores as your reward.",
    "Rồng: Chân ngắn thế mà leo được tới đây, giỏi lắm. Ta thưởng cho ngươi năm viên quặng đồng.",
    "龙：腿这么短，竟能爬到这里。赏你五块铜矿石吧。",
};
// Three pieces, again fixed in the wording.
constexpr Text4 GivesGold = {
    "龍「客とは めずらしい。 ほうびに わしの ねどこの 金鉱石を ３つ やろう」",
    "Dragon: A visitor! How rare. You shall have three Gold Ores from my own bed.",
    "Rồng: Hiếm khi ta có khách. Thưởng cho ngươi ba viên quặng vàng lấy từ ổ của ta.",
    "龙：难得有客人来。就从我的窝里拿三块金矿石赏你吧。",
};
// A single piece; the wording is singular and would not suit a larger amount.
constexpr Text4 GivesMithril = {
    "龍「よい 目を した ネコじゃ。 ほうびに とっておきの ミスリル鉱石を １つ やろう」",
    "Dragon: You have brave eyes, little cat. Take this Mithril Ore. I have been saving it.",
    "Rồng: Mắt ngươi gan dạ lắm, mèo nhỏ. Ta thưởng ngươi một viên quặng mithril mà ta cất kỹ bấy lâu.",
    "龙：小猫，你的眼神很勇敢。这块珍藏的Mithril矿石就赏给你了。",
};
// Names no item, so unlike StrengthensOne it has nothing to fill in and covers all that Kelpo
// wears.
constexpr Text4 StrengthensAll = {
    "龍「じっと して おれ。 ほうびに おぬしが 身に つけて いる ものを 強化 してやろう」",
    "Dragon: Hold still. As your reward, I shall strengthen everything you wear.",
    "Rồng: Đứng yên nào. Để thưởng cho ngươi, ta sẽ cường hóa mọi thứ ngươi đang mặc.",
    "龙：站着别动。作为奖励，我来强化你身上穿戴的东西。",
};
// Leads up to StrengthensGreatly and grants nothing by itself.
constexpr Text4 KnowsGrandpa = {
    "龍「おぬしと くらす トヌトと いう 老人、 おぬしの 知らぬ まに 冒険に 出ておる ようじゃぞ」",
    "Dragon: That old man you live with, Tonuto... It seems he goes on adventures you know nothing about.",
    "Rồng: Ông lão Tonuto sống cùng ngươi ấy... Hình như ông ta vẫn lén đi phiêu lưu mà ngươi không biết.",
    "龙：和你住在一起的那位托努托老爷爷，好像常常瞒着你去冒险呢。",
};
// Praises "the old man" without naming him, so it is clear only right after KnowsGrandpa.
constexpr Text4 StrengthensGreatly = {
    "龍「あっぱれな 老人じゃ。 ほうびに おぬしの 装備を うんと 強化 してやろう」",
    "Dragon: A splendid old fellow! As a reward, I shall make all you wear a great deal stronger.",
    "Rồng: Ông lão cừ thật! Để thưởng công, ta sẽ cường hóa thật mạnh mọi thứ ngươi đang mặc.",
    "龙：真是位了不起的老人！作为奖励，我要大大强化你的装备。",
};
// Ends the dragon's part, so the reward texts belong before it.
constexpr Text4 Vanishes = {
    "龍は ひとつ 大きく はばたくと 空の かなたへ 消えていった。",
    "With one great beat of its wings, the dragon vanished beyond the sky.",
    "Rồng vỗ cánh một cái thật mạnh rồi khuất dần cuối trời.",
    "巨龙用力一振翅膀，消失在天边。",
};
// For a repeated meeting. It stands before ChamiSeesFirst here, so the order in the file is not
// the order of the story.
constexpr Text4 ChamiSeesAgain = {
    "チャミ「なんど 見ても かっこいい ですねえ ・・・」",
    "Chami: However many times I see that dragon, it still makes my whiskers tingle.",
    "Chami: Ngắm bao nhiêu lần em vẫn thấy rồng oai ơi là oai!",
    "恰米：不管看多少次，龙都是那么威风呀...",
};
// For the first meeting, since Chami is surprised that dragons exist at all.
constexpr Text4 ChamiSeesFirst = {
    "チャミ「龍って ほんとうに いたんですね ・・・！ わたし、 感動して なみだが 出ちゃいました」",
    "Chami: Dragons are real... They're really real! Oh, Kelpo, I think I'm going to cry.",
    "Chami: Rồng có thật... Có thật kìa anh! Em xúc động phát khóc mất thôi.",
    "恰米：原来世上真的有龙...！我感动得眼泪都出来了。",
};

} // namespace lines::dragon
