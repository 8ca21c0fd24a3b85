/*
 * Constant story lines for a fort, each with Japanese, English, Vietnamese and Chinese wording in
 * that order. The silver and the gold door each have a locked and an opened line, so the caller
 * must know whether the door opens before it picks one. No line has a placeholder, so each can be
 * shown as it stands.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the steel fort.
namespace lines::fort {

constexpr Text4 SilverDoorLocked = {
    "銀色の トビラが ある。 カギが かかっていて ひっかいても 開かない。",
    "A silver door, locked tight. Scratching at it does no good at all.",
    "Một cánh cửa bạc khóa chặt. Cào mấy cũng chẳng mở ra.",
    "一扇银色的门，锁得紧紧的，怎么挠也打不开。",
};
// The opened line tells the whole event, from finding the door to the click of the lock, so it
// replaces the locked line and does not follow it.
constexpr Text4 SilverDoorOpens = {
    "銀色の トビラが ある。 ケルポが 持っていた カギを さしこむと かちりと 開いた。",
    "A silver door. Kelpo tried the key he was carrying. Click! It swung open.",
    "Một cánh cửa bạc. Kelpo tra chiếc chìa mang theo vào. Tách! Cửa mở ra.",
    "一扇银色的门。凯波把带来的钥匙插进去，咔嗒，门开了。",
};
constexpr Text4 GoldDoorLocked = {
    "金色の トビラが ある。 カギあなの おくが きらきら しているが どうしても 開かない。",
    "A golden door. Something sparkles through the keyhole, but the lock will not give.",
    "Một cánh cửa vàng. Qua lỗ khóa thấy gì đó lấp lánh, nhưng cửa nhất định không mở.",
    "一扇金色的门。锁孔里闪闪发亮，可门锁着，就是打不开。",
};
constexpr Text4 GoldDoorOpens = {
    "金色の トビラが ある。 ケルポが 持っていた カギを まわすと ぎぎぎと 開いた。",
    "A golden door. Kelpo turned his key with both paws, and it slowly creaked open.",
    "Một cánh cửa vàng. Kelpo vặn chìa bằng cả hai chân, cửa kẽo kẹt mở ra.",
    "一扇金色的门。凯波用两只爪子转动钥匙，门嘎吱嘎吱地开了。",
};
constexpr Text4 RatBehindDoor = {
    "中には かたそうで つよそうな ネズミが いた。 がしゃん がしゃんと おそってきた！",
    "Inside waits a rat as hard as nails. Clank, clank, clank, he charges at Kelpo!",
    "Bên trong là một con chuột rắn như thép. Loảng xoảng, nó xông vào Kelpo!",
    "里面有一只硬邦邦的壮老鼠，哐当哐当地朝凯波冲来！",
};
constexpr Text4 MoreChests = {
    "おくには まだまだ 宝箱が ある ・・・！",
    "And at the back of the room there are even more chests...!",
    "Phía trong vẫn còn bao nhiêu là rương...!",
    "里面竟然还有更多宝箱...！",
};
constexpr Text4 BossAhead = {
    "ずしん、 ずしん。 よろいを 着た とても つよそうな ネズミが 道を ふさいだ！",
    "Thud. Thud. A very strong rat in full armor stamps into the way!",
    "Thình. Thịch. Một con chuột cực khỏe mặc giáp kín mít bước ra chặn đường!",
    "咚、咚。一只身披铠甲、非常厉害的老鼠挡住了去路！",
};
// The speaker's name is part of the text here. The count is fixed in the words too, so the line is
// true only while exactly one gem is missing.
constexpr Text4 OneGemLeft = {
    "チャミ「宝石は とうとう あと １つです！ はやく 帰って おじいさんに 見せましょう」",
    "Chami: Only one gem left, just one! Let's run home and show Grandpa.",
    "Chami: Chỉ còn đúng một viên nữa thôi! Mình mau về khoe với ông đi anh.",
    "恰米：就剩最后一颗宝石啦！快回家给爷爷看看吧。",
};

} // namespace lines::fort
