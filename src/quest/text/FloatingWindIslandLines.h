/*
 * Supplies the event texts for the floating islands, where progress depends on how far Kelpo can
 * jump. Two jumps have a success and a failure text: the one up to a small islet with a rat on it,
 * and the one across to the next island. The caller picks the text that matches the outcome; the
 * strings hold no slots, so they can be shown as they are.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the floating wind islands.
namespace lines::islands {

// Opens with the same sighting of the islet as JumpToIslet, so the two are alternatives and
// showing both would repeat it.
constexpr Text4 IsletOutOfReach = {
    "島の まん中に 小島が うかんでいる。 でも ケルポの ジャンプでは とどかない。 あきらめて べつの 道を 進んだ。",
    "A tiny islet floats in the middle of the island, too high for Kelpo's jump. He sighed and took another path.",
    "Giữa đảo có một hòn đảo tí hon lơ lửng, nhưng Kelpo nhảy không tới. Chú thở dài rồi đi lối khác.",
    "岛中央浮着一座小小的岛，可凯波跳不了那么高。他叹了口气，走了另一条路。",
};
// Ends with Kelpo on the islet, which the two rat texts below take as given.
constexpr Text4 JumpToIslet = {
    "島の まん中に 小島が うかんでいる。 ケルポは おしりを ふりふり、 えいっと とびうつった！",
    "A tiny islet floats in the middle of the island. Kelpo wiggled his bottom, sprang with all his might, and made it!",
    "Giữa đảo có một hòn đảo tí hon lơ lửng. Kelpo lắc mông lấy đà, rồi phóc một cái sang tới nơi!",
    "岛中央浮着一座小小的岛。凯波扭扭屁股，嘿的一声跳了上去！",
};
// Starts a fight; SneakOffIslet is the other way this meeting can go.
constexpr Text4 IsletRatAttacks = {
    "小島には つよそうな ネズミが いた。 つむじ風に のって おそってきた！",
    "The islet belongs to a tough-looking rat, who comes at Kelpo like a whirlwind!",
    "Trên đảo nhỏ có một con chuột dữ tợn. Nó lao vào Kelpo như cơn lốc!",
    "小岛上住着一只凶猛的老鼠，它像旋风一样冲了过来！",
};
// Kelpo leaves unnoticed, so no fight may follow this text. It suits a Kelpo who is still too weak
// for the rat.
constexpr Text4 SneakOffIslet = {
    "小島に つよそうな ネズミが いる。 いまは 勝てそうに ない。 ケルポは 気づかれない うちに そっと もどった。",
    "There is a rat on the islet, and he looks much too strong. Kelpo crept back before he was noticed.",
    "Trên đảo nhỏ có con chuột trông khỏe quá, không địch nổi. Kelpo lẻn về trước khi bị nó thấy.",
    "小岛上有只老鼠，看着太厉害，现在还打不过。趁它没发现，凯波悄悄退了回来。",
};
// The successful crossing; its counterpart is WindPushesBack.
constexpr Text4 JumpToNextIsland = {
    "つぎの 島が 見えてきた。 ケルポは ぴょーんと ジャンプして みごとに 着地した！",
    "The next island drifts into view. Kelpo leaped... and landed neatly on all four paws!",
    "Hòn đảo tiếp theo đã hiện ra. Kelpo tung mình... và đáp gọn bằng cả bốn chân!",
    "下一座岛就在眼前。凯波纵身一跳...四只爪子稳稳落地！",
};
// Puts Kelpo back where he started, so his position must not advance when this is shown.
constexpr Text4 WindPushesBack = {
    "ケルポは つぎの 島へ ジャンプした。 びゅうっ！ つよい 風に おしもどされて しまった。",
    "Kelpo leaped for the next island. Whoosh! A mighty gust put him right back where he started.",
    "Kelpo nhảy sang đảo tiếp theo. Vù! Một cơn gió mạnh thổi chú bật về chỗ cũ.",
    "凯波朝下一座岛跳去。呼——一阵大风又把他吹了回来。",
};
// Explains the failed crossing and sends him home, so it belongs after WindPushesBack.
constexpr Text4 NeedBetterJump = {
    "ジャンプ力が たりない のかも しれない。 いったん 帰って 作戦を 考えよう。",
    "Perhaps his jump just isn't strong enough. Time to go home and think of a plan.",
    "Có lẽ sức nhảy của chú chưa đủ. Về nhà nghĩ cách đã.",
    "也许是跳跃力还不够。先回家想想办法吧。",
};
// Starts with the wind, where the mountain's BossAhead starts with wings on the rocks; each suits
// only its own place.
constexpr Text4 BossAhead = {
    "ごうっと 風が うずまいた。 とても つよそうな ネズミが 道を ふさいでいる！",
    "The wind howls and spins. In the middle of it, a very strong rat blocks the way!",
    "Gió rít lên, xoáy tít. Giữa cơn lốc, một con chuột cực khỏe đứng chặn đường!",
    "狂风呼呼地打着转。风眼里，一只非常厉害的老鼠挡住了去路！",
};
// The number of gems left is fixed in the wording. Chami counts seven in all on dragon mountain,
// so this is true when Kelpo holds five: 7 - 5 = 2.
constexpr Text4 TwoGemsLeft = {
    "チャミ「空と おなじ 色ですね！ 宝石は あと ２つ。 おとさない ように 帰りましょう」",
    "Chami: It's as blue as the sky! Just two gems left. Let's go home, and please don't drop it.",
    "Chami: Xanh như bầu trời ấy! Chỉ còn hai viên nữa. Mình về thôi, anh đừng đánh rơi nhé.",
    "恰米：和天空一个颜色呢！只剩两颗宝石了。回家吧，可别弄掉了哦。",
};

} // namespace lines::islands
