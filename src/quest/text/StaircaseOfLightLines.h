/*
 * Holds the fixed story texts for the staircase of light, each in Japanese, English, Vietnamese
 * and Chinese, in that order. They cover a rat on the way, the gate with its two answers, and the
 * altar at the top with its trial. The calling code decides which answer and which ending applies.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the staircase of light.
namespace lines::staircase {

// Mentions neither the gate nor the altar, so it isn't tied to one part of the climb.
constexpr Text4 RatFromRainbow = {
    "とつぜん 光が 虹色に きらめき つよそうな ネズミが とびだしてきた！",
    "Suddenly the light shimmers in every color of the rainbow, and out springs a mighty rat!",
    "Ánh sáng bỗng lung linh bảy sắc cầu vồng, và một con chuột oai vệ nhảy vọt ra!",
    "光芒忽然闪出彩虹的颜色，一只威风的老鼠跳了出来！",
};
// Introduces the voice that speaks in GateOpens and GateRefuses, and leaves open which of the two
// comes next.
constexpr Text4 LightSpeaks = {
    "まばゆい 光が ふわりと おりてきて ケルポに 語りかけた。",
    "A dazzling light came floating down, and it spoke to Kelpo.",
    "Một vầng sáng chói lòa nhẹ nhàng hạ xuống và cất tiếng nói với Kelpo.",
    "一团耀眼的光轻轻飘落，对凯波说起话来。",
};
// The answer for a Kelpo in divine gear. GateRefuses is its opposite, and the two exclude each
// other.
constexpr Text4 GateOpens = {
    "光の声「神の 装備を まといし 者よ。 どうぞ お通りなさい」",
    "Voice of Light: You who wear the divine gear, you may pass.",
    "Giọng nói nhẹ: Hỡi người mang trang bị thần thánh, xin mời bước qua.",
    "光之声：身穿神的装备的来客啊，请进吧。",
};
// Continues from an opened gate, as Kelpo walks on from here. It would contradict GateRefuses.
constexpr Text4 TopIsNear = {
    "ケルポは しっぽを ぴんと 立てて 先へ 進んだ。 ちょうじょうは もうすぐだ ・・・！",
    "Kelpo went on with his tail held high. The top is not far now...!",
    "Kelpo dựng thẳng đuôi, bước tiếp. Sắp tới đỉnh rồi...!",
    "凯波高高竖起尾巴，继续向前。顶端就快到了...！",
};
// The answer when the set isn't complete. The wording asks for all of the divine gear, so a part
// of it doesn't count.
constexpr Text4 GateRefuses = {
    "光の声「この 先へ 進めるのは せいなる 神の 装備を すべて そろえた 者だけ。 お帰りなさい」",
    "Voice of Light: Only one who has gathered all the divine gear may go further. Turn back, little one.",
    "Giọng nói nhẹ: Chỉ ai có đủ bộ trang bị thần thánh mới được đi tiếp. Hãy quay về đi.",
    "光之声：只有集齐全套神的装备，才能继续向前。请回去吧。",
};
// Gives no reason and no result, and the trailing dots leave the outcome to whatever follows.
constexpr Text4 WrappedInLight = {
    "ケルポは まばゆい 光に すっぽり つつまれた ・・・。",
    "The dazzling light wrapped itself around Kelpo like a blanket...",
    "Ánh sáng chói lòa trùm kín lấy Kelpo như một tấm chăn...",
    "耀眼的光像毯子一样，把凯波整个裹了起来...",
};
// Places Kelpo at the altar after the last step, ahead of the trial.
constexpr Text4 StairsEnd = {
    "ながい ながい 階段が おわった。 そこには 光りかがやく さいだんが あった。",
    "The long, long staircase came to an end. There stood an altar, shining like the morning.",
    "Cầu thang dài thật dài đã hết. Trước mặt là một bệ thờ sáng ngời như nắng sớm.",
    "长长的阶梯终于到了尽头。那里立着一座光芒四射的祭坛。",
};
// Announces a test of strength, so it belongs before the verdict in Worthy or WorthyGoToAltar.
constexpr Text4 LastTrial = {
    "光の声「よく ここまで 来ましたね、 ケルポさん。 あなたの 力を ためさせて ください」",
    "Voice of Light: You have done well to come so far, Kelpo. Now let me test your strength.",
    "Giọng nói nhẹ: Con tới được đây thật giỏi, Kelpo. Giờ hãy để ta thử sức con.",
    "光之声：凯波，你能走到这里，真了不起。让我来试试你的力量吧。",
};
// The verdict alone, for when Kelpo isn't to be sent anywhere next.
constexpr Text4 Worthy = {
    "光の声「みごとです。 あなたこそ あたらしい 神に ふさわしい ネコです」",
    "Voice of Light: Splendid. You are the cat worthy to be the new god.",
    "Giọng nói nhẹ: Tuyệt lắm. Con chính là chú mèo xứng đáng làm vị thần mới.",
    "光之声：太出色了。你正是配得上成为新神的那只猫。",
};
// Repeats Worthy word for word and adds a last sentence that sends Kelpo to the altar. A change to
// the shared part has to be made in both, in all four languages, or the two versions drift apart.
constexpr Text4 WorthyGoToAltar = {
    "光の声「みごとです。 あなたこそ あたらしい 神に ふさわしい ネコです。 さあ、 さいだんへ」",
    "Voice of Light: Splendid. You are the cat worthy to be the new god. Go now to the altar.",
    "Giọng nói nhẹ: Tuyệt lắm. Con chính là chú mèo xứng đáng làm vị thần mới. Giờ hãy tới bệ thờ đi.",
    "光之声：太出色了。你正是配得上成为新神的那只猫。来，到祭坛去吧。",
};

} // namespace lines::staircase
