/*
 * Supplies the texts for the cave's big door and for the rescue of a kitten from the Rage Rat. The
 * rescue reads as two visits: Kelpo first meets the rat and turns back for help, then returns with
 * the powder, puts the rat to sleep and slips away with the kitten. Several texts are alternatives
 * for different states of the story, and the code that shows them has to choose. The constants
 * have internal linkage, so several source files can include this header without clashing
 * definitions.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the cave.
namespace lines::cave {

// Kelpo peeks in but stays on the cave path, so this text does not announce a move to the other
// dungeon.
constexpr Text4 DoorIsOpen = {
    "大きな トビラが ひらいている。 むこうは べつの ダンジョンらしい。 ケルポは ちらっと のぞいて ほらあなの 道に もどった。",
    "The big door stands open. It seems to lead to another dungeon. Kelpo took one peek and kept to the cave path.",
    "Cánh cửa lớn đang mở, hình như dẫn sang một ngục tối khác. Kelpo ngó thử một cái rồi lại theo lối hang mà đi.",
    "大门敞开着，好像通向另一座地下城。凯波探头瞧了瞧，还是沿着洞穴里的路走了。",
};
// The counterpart of DoorIsOpen; here too Kelpo goes on by another way, so the walk continues in
// both cases.
constexpr Text4 DoorIsShut = {
    "大きな トビラが ある。 おしても ひいても びくとも しない。 ケルポは あきらめて べつの 道を 進んだ。",
    "A great big door! Kelpo pushed. Kelpo pulled. The door took no notice, so he gave up and went another way.",
    "Một cánh cửa to ơi là to! Kelpo đẩy, rồi Kelpo kéo, cửa vẫn trơ trơ. Chú đành đi lối khác.",
    "好大的一扇门！凯波推一推，又拉一拉，门却纹丝不动。他只好走另一条路。",
};
// Mentions chests in the corner, so it fits a visit after the rat has left and while there is
// something to find.
constexpr Text4 RageRatIsGone = {
    "ここは あの つよい あばれネズミが いた 場所だ。 おや、 すみっこに 宝箱が ころがっている。",
    "This is where the mighty Rage Rat once stood. And look, some chests have been left in the corner!",
    "Đây là chỗ gã chuột hung hăng từng đứng canh. Ô kìa, trong góc có mấy chiếc rương!",
    "这里就是那只厉害的愤怒鼠待过的地方。咦，角落里还堆着几个宝箱！",
};
// Written for the first meeting: it introduces both the rat and the captive kitten.
constexpr Text4 RageRatHoldsKitten = {
    "見るからに つよそうな あばれネズミが いる！ その うしろで 小さな 子ネコが つかまって ふるえている！",
    "A huge, fierce Rage Rat fills the tunnel! Behind him a little kitten is trapped and trembling!",
    "Một gã chuột hung hăng to đùng chắn ngang hang! Sau lưng gã, một bé mèo con bị nhốt đang run lẩy bẩy!",
    "一只又壮又凶的愤怒鼠堵在前面！它身后关着一只小猫，正吓得直发抖！",
};
// Ends the first meeting while Kelpo has no remedy yet. Once Grandpa has given him the powder,
// BringSleepPowder is the text that fits.
constexpr Text4 AskGrandpaAboutRat = {
    "たたかっても とても 勝てそうに ない。 いそいで 帰って おじいさんに そうだん しよう。",
    "Kelpo could never win this fight. Better hurry home and ask Grandpa what to do.",
    "Đánh nhau thì không thắng nổi đâu. Phải mau về hỏi ông thôi!",
    "硬打肯定打不过。还是赶快回家，问问爷爷该怎么办吧。",
};
// Takes the powder as already received but not equipped. The item name is spelled out in each
// language, so renaming the item means changing it here and in PowderIsScattered.
constexpr Text4 BringSleepPowder = {
    "たたかっても とても 勝てそうに ない。 おじいさんに もらった 【ねむり粉】を 装備して もう一度 来よう。",
    "Kelpo could never win this fight. He should equip the [Sleep Powder] from Grandpa and come back.",
    "Đánh nhau thì không thắng nổi đâu. Hãy trang bị [Bột ngủ] ông cho rồi quay lại nhé.",
    "硬打肯定打不过。装备上爷爷给的[催眠粉]再来吧。",
};
// Greets the rat as someone already known, which suits the return visit rather than the first one.
constexpr Text4 RageRatAhead = {
    "いた！ つよそうな あばれネズミが うでを くんで 立っている ・・・！",
    "There he is! The big, fierce Rage Rat, with his arms folded...!",
    "Gã kia rồi! Chuột hung hăng đang khoanh tay đứng lù lù...!",
    "在那儿！凶巴巴的愤怒鼠正抱着胳膊站着呢...！",
};
// The rat falls asleep and is not beaten; the hurry in the texts that follow rests on this.
constexpr Text4 PowderIsScattered = {
    "ケルポは 【ねむり粉】を ぱっと まいた。 あばれネズミは こっくり こっくり ・・・ ぐうぐう ねてしまった！",
    "Poof! Kelpo scattered the [Sleep Powder]. The Rage Rat yawned, nodded, nodded again... and began to snore!",
    "Phù! Kelpo tung [Bột ngủ]. Chuột hung hăng ngáp dài, gật gà gật gù... rồi ngáy khò khò!",
    "噗！凯波撒出了[催眠粉]。愤怒鼠打了个哈欠，脑袋一点一点...呼噜呼噜睡着了！",
};
// Makes sense only after PowderIsScattered, while the rat is asleep.
constexpr Text4 TakeTheKitten = {
    "いまの うちだ！ 子ネコを つれて ぬき足 さし足 にげだそう。",
    "Now is the moment! Take the kitten and tiptoe away.",
    "Cơ hội đây rồi! Mau dắt mèo con rón rén chuồn đi thôi.",
    "就是现在！带上小猫，踮着脚尖快溜吧。",
};
// The speaker's name is part of each string, so a name added on display would appear twice.
constexpr Text4 KittenThanks = {
    "子ネコ「たすけて くださって ありがとう ございます！ とっても こわかったです ・・・」",
    "Kitten: Oh, thank you for saving me! I was so scared...",
    "Mèo con: Em cảm ơn anh đã cứu em! Em sợ ơi là sợ...",
    "小猫：谢谢你救了我！刚才真是吓死我了...",
};
// Closes the rescue with the rat still asleep and sends Kelpo back to Grandpa.
constexpr Text4 BackToGrandpa = {
    "ここは あぶない。 ネズミが 目を さます 前に おじいさんの ところへ 帰ろう。",
    "It isn't safe here. Back to Grandpa, before that rat wakes up!",
    "Ở đây nguy hiểm lắm. Về với ông thôi, kẻo gã chuột thức dậy!",
    "这里太危险了。趁老鼠还没醒，先回爷爷那儿去吧！",
};

} // namespace lines::cave
