/*
 * Fixed event texts for the Rage Rat on the stairs, Devilne at the altar and the return of the
 * jewel. They are constants without placeholders, and the caller decides when each is shown, but
 * the story they tell sets the order. Where a character speaks, the name is already inside the
 * text, so a caller that adds a speaker label would print it twice.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the lighthouse.
namespace lines::lighthouse {

constexpr Text4 RatOnTheStairs = {
    "階段の とちゅうに つよそうな ネズミが 立ちはだかっている！",
    "A tough-looking rat is standing on the stairs, and he takes up all of them!",
    "Một con chuột to khỏe đứng lù lù giữa cầu thang!",
    "一只壮实的老鼠堵在楼梯中间！",
};
constexpr Text4 RageRatAgain = {
    "あばれネズミ「また おまえか！ こんどこそ 負けないぞ。 かかってこい！」",
    "Rage Rat: You again! I've been doing push-ups. Come on, then!",
    "Chuột hung hăng: Lại là ngươi! Lần này ta không thua đâu. Nhào vô!",
    "愤怒鼠：又是你！这回我可不会输。放马过来！",
};
// Looks back to the cave where this rat caught Chami, so it makes sense only to a player who has
// been through that scene.
constexpr Text4 ChamiKnowsRageRat = {
    "チャミ「あっ！ ほらあなで わたしを つかまえた ネズミです！」",
    "Chami: Oh! That's him! That's the rat who caught me in the cave!",
    "Chami: Á! Chính là gã chuột đã bắt em ở trong hang đấy!",
    "恰米：啊！就是它！在洞穴里抓住我的那只老鼠！",
};
// Ends with the same challenge as RageRatAgain, so showing the two back to back would repeat it.
// It also tells the player that Sleep Powder will not work, which has to agree with how the fight
// treats that item.
constexpr Text4 RageRatIsAwake = {
    "あばれネズミ「たっぷり ねて きたからな、 もう ねむり粉は きかないぞ。 かかってこい！」",
    "Rage Rat: I've had my nap, so no Sleep Powder will work on me this time. Come on!",
    "Chuột hung hăng: Ta ngủ đẫy giấc rồi, Bột ngủ hết tác dụng nhé. Nhào vô!",
    "愤怒鼠：我已经睡饱了，催眠粉这回不管用啦。放马过来！",
};
// Sends the two on to the top floor, so it belongs after a fight lower down and not after Devilne.
constexpr Text4 GrownStronger = {
    "チャミ「わたしたち、 あの ころより ずっと つよく なりましたね。 さあ、 最上階へ！」",
    "Chami: We've grown so much stronger since the cave, haven't we? On to the top floor!",
    "Chami: Anh em mình mạnh hơn hồi ấy nhiều rồi nhỉ. Lên tầng cao nhất thôi!",
    "恰米：我们比那时候强多了呢。走，去最顶层！",
};
// The jewel is already at the altar here, which fits a visit after JewelIsPlaced. DevilneLingers
// likewise speaks of what Devilne left behind and so comes after his defeat.
constexpr Text4 JewelShines = {
    "さいだんの 上で 【虹の宝玉】が かがやいている。 へやの すみに 宝箱が ある。",
    "The [Rainbow Jewel] is shining above the altar. Its light falls on a chest in the corner.",
    "[Viên ngọc cầu vồng] đang tỏa sáng trên bệ thờ. Trong góc phòng có một chiếc rương.",
    "[彩虹珠宝]在祭坛上方闪耀，照亮了屋角的宝箱。",
};
constexpr Text4 DevilneLingers = {
    "へやの おくで なにかが うごめいた。 のこされた デビルネの 思いが すがたを あらわし おそってきた！",
    "Something stirs at the back of the room. The grudge Devilne left behind takes his shape and attacks!",
    "Có gì động đậy ở cuối phòng. Nỗi hằn học Devilne để lại hiện thành hình và lao tới!",
    "屋子深处有什么在蠕动。德布尼留下的怨念化出身形，扑了过来！",
};
constexpr Text4 TopFloorReached = {
    "ケルポは 最上階の いちばん おくに たどりついた。",
    "At last Kelpo reached the far end of the very top floor.",
    "Cuối cùng Kelpo cũng tới tận cùng của tầng cao nhất.",
    "凯波终于来到了最顶层的尽头。",
};
// The turn back for a Kelpo who arrives without the jewel. The text says to equip it, not to find
// it, so it suits a jewel that is owned but not worn.
constexpr Text4 JewelForgotten = {
    "チャミ「あれ？ ケルポさん、 【虹の宝玉】を わすれて います！ 帰って 装備して きましょう」",
    "Chami: Um, Kelpo? We forgot the [Rainbow Jewel]! Please, let's go home and equip it.",
    "Chami: Ơ, anh Kelpo? Mình quên [Viên ngọc cầu vồng] rồi! Về nhà trang bị nó đã anh ơi.",
    "恰米：咦？凯波，我们忘带[彩虹珠宝]了！回家装备上再来吧。",
};
constexpr Text4 RatAtAltar = {
    "行く手に さいだんが 見える。 その そばに 黒い マントの つよそうな ネズミが いる！",
    "There is the altar! And beside it, in a ragged black cloak, stands a very strong rat!",
    "Bệ thờ kia rồi! Bên cạnh là một con chuột đáng gờm khoác áo choàng đen!",
    "祭坛就在前面！旁边站着一只披着黑斗篷的厉害老鼠！",
};
constexpr Text4 ChamiNamesDevilne = {
    "チャミ「あれが デビルネです ・・・！ ケルポさん、 じゅんびは いいですか？」",
    "Chami: That's him. That's Devilne...! Are you ready, Kelpo?",
    "Chami: Hắn chính là Devilne đấy...! Anh Kelpo, anh sẵn sàng chưa?",
    "恰米：那就是德布尼...！凯波，准备好了吗？",
};
// Answers Chami's question in ChamiNamesDevilne and opens the fight, which DevilneBeaten closes.
constexpr Text4 DevilneAccepts = {
    "デビルネ「ちびネコが この おれと たたかう つもりか？ よかろう！」",
    "Devilne: You mean to fight me, you little ball of fluff? Very well!",
    "Devilne: Nhãi mèo mà cũng đòi đấu với ta sao? Được thôi!",
    "德布尼：小毛球，你也想跟我较量？好吧！",
};
constexpr Text4 DevilneBeaten = {
    "デビルネ「ば、 ばかな ・・・ こんな はずでは ・・・」",
    "Devilne: No... This is not how it was supposed to go...",
    "Devilne: Không... không thể nào... Lẽ ra đâu phải thế này...",
    "德布尼：不、不可能...不该是这样的...",
};
// Asks for the very act that JewelIsPlaced describes, so the two belong together in this order,
// after DevilneBeaten.
constexpr Text4 PlaceTheJewel = {
    "チャミ「やりましたね、 ケルポさん！ さあ、 【虹の宝玉】を さいだんに！」",
    "Chami: Well done, Kelpo! Quickly now, put the [Rainbow Jewel] on the altar!",
    "Chami: Anh Kelpo giỏi quá! Mau đặt [Viên ngọc cầu vồng] lên bệ thờ đi anh!",
    "恰米：干得好，凯波！快把[彩虹珠宝]放到祭坛上！",
};
// [Rainbow Jewel] is spelled out in JewelShines, JewelForgotten, PlaceTheJewel and here, so a new
// name means sixteen edits, four constants times four languages. LighthouseTalk.cpp has the name
// too, without brackets, where a search for the bracketed form misses it.
constexpr Text4 JewelIsPlaced = {
    "ケルポは せのびを して 【虹の宝玉】を さいだんに のせた。 まばゆい 光が あたり いちめんに ひろがった！",
    "Standing on tiptoe, Kelpo set the [Rainbow Jewel] on the altar. A dazzling light spread far and wide!",
    "Kelpo kiễng chân đặt [Viên ngọc cầu vồng] lên bệ thờ. Ánh sáng rực rỡ tỏa đi khắp bốn phương!",
    "凯波踮起脚，把[彩虹珠宝]放上祭坛。耀眼的光芒洒向四面八方！",
};

} // namespace lines::lighthouse
