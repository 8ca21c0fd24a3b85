/*
 * Fixed messages for the flames, the altar and the boss, each in Japanese, English, Vietnamese and
 * Chinese. The texts form branches, such as flames that turn Kelpo back or are put out, and the
 * calling code has to choose between them. They hold no placeholders, so they can be shown as they
 * stand. As constexpr constants they have internal linkage, so several source files can include
 * them without a clash.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the fortress of fire.
namespace lines::fortress {

// Ends with Kelpo on another path, so it does not lead into RatBehindFlames or ChestBehindFlames,
// which both take place beyond the fire.
constexpr Text4 FlamesTurnBack = {
    "カベから 炎が ふきだして 道を ふさいでいる。 ヒゲが こげそうだ！ ケルポは べつの 道を 進んだ。",
    "Flames roar out of the wall and bar the way. Far too dangerous for whiskers! Kelpo took another path.",
    "Lửa từ vách tường phụt ra chặn kín lối. Cháy trụi ria mất thôi! Kelpo đành đi đường khác.",
    "墙里喷出大火，挡住了去路。胡子都要烤焦啦！凯波只好走另一条路。",
};
// The counterpart of FlamesTurnBack. It tells of the [Fire Tool] being used, so it fits only when
// Kelpo has one. The name is written out in each language, and renaming the item means editing all
// four.
constexpr Text4 FlamesArePutOut = {
    "炎が 道を ふさいでいる。 ケルポは 【消火そうち】を かまえた。 ぷしゅーっ！ 炎は 消えた。",
    "Flames bar the way. Kelpo aimed the [Fire Tool]. Psssht! Out they went.",
    "Lửa chặn kín lối đi. Kelpo giương [Dụng cụ chữa cháy] lên. Xììì! Lửa tắt ngấm.",
    "大火挡住了去路。凯波举起[消火工具]，哧——火灭了！",
};
constexpr Text4 RatBehindFlames = {
    "その 先は 小さな へやだった。 まっかに もえる つよそうな ネズミが おそってきた！",
    "Beyond the smoke is a small room, and in it a tough, red-hot rat. Here he comes!",
    "Sau làn khói là một căn phòng nhỏ. Một con chuột lực lưỡng, nóng đỏ rực, lao ra!",
    "烟雾后面是一间小屋。一只浑身通红的壮老鼠扑了过来！",
};
constexpr Text4 ChestBehindFlames = {
    "炎の むこうに 宝箱が おいてあった。 まだ ほかほか している。",
    "Someone had hidden a chest behind the flames. It is still nice and warm.",
    "Có ai giấu rương báu sau bức tường lửa. Sờ vào vẫn còn âm ấm.",
    "火墙后面藏着宝箱，摸上去还热乎乎的。",
};
constexpr Text4 EmptyAltar = {
    "先へ 進むと すすけた さいだんが あった。 すみには 宝箱が つんである。",
    "Further on stands a sooty altar. Some chests are stacked in the corner.",
    "Đi thêm một đoạn là một bệ thờ bám đầy muội đen. Trong góc có mấy chiếc rương xếp chồng.",
    "再往前是一座熏黑的祭坛，角落里摞着几个宝箱。",
};
// Leaves the light unnamed, and RedLightVanishes picks up the riddle with its closing question.
// EmptyAltar and PieceOnAltar describe the altar in other states, so one visit should show just
// one of the three.
constexpr Text4 RedLightOnAltar = {
    "先へ 進むと さいだんが あった。 その 上で 赤い 光が ちろちろ ゆれている。",
    "Further on stands an altar. A little red light is dancing on top of it.",
    "Đi thêm một đoạn là một bệ thờ. Trên đó có đốm sáng đỏ đang nhảy nhót.",
    "再往前有一座祭坛，上面跳动着一点红光。",
};
constexpr Text4 RedLightVanishes = {
    "ケルポが 手を のばすと 赤い 光は じゅっと 消えてしまった。 いまのは なんだったの だろう？",
    "Kelpo reached out a paw, and the red light fizzled away into the air. What could it have been?",
    "Kelpo vừa đưa chân ra, đốm sáng đỏ đã xèo một tiếng rồi tan biến. Đó là cái gì vậy nhỉ?",
    "凯波刚伸出爪子，红光就哧的一下消失了。那到底是什么呢？",
};
constexpr Text4 PieceOnAltar = {
    "さいだんの 上で 【炎のカケラ】が あかあかと もえている。",
    "There on the altar, burning bright, is the [Piece of Fire]!",
    "Trên bệ thờ, [Mảnh lửa] đang cháy rừng rực!",
    "祭坛上，[火之碎片]正烧得通红！",
};
constexpr Text4 PieceIsBottled = {
    "ケルポは 【炎のカケラ】を 【魔法のビン】に 入れて きゅっと ふたを した。",
    "Kelpo nudged the [Piece of Fire] into the [Magic Bottle] and pressed the cork down tight.",
    "Kelpo khều [Mảnh lửa] vào [Lọ phép thuật] rồi đậy nút thật chặt.",
    "凯波把[火之碎片]拨进[魔法瓶]，紧紧塞上了瓶塞。",
};
// The other outcome of PieceOnAltar, for a Kelpo without the bottle of PieceIsBottled. The closing
// sentence is the player's hint that a container is needed.
constexpr Text4 PieceEvaporates = {
    "ケルポが 手に とると 【炎のカケラ】は けむりに なって 消えた。 なにか 入れものが いりそうだ。",
    "Kelpo picked up the [Piece of Fire], and it went up in a puff of smoke. He needs something to keep it in.",
    "Kelpo vừa nhấc lên, [Mảnh lửa] đã hóa thành làn khói. Phải có thứ gì để đựng mới được.",
    "凯波刚拿起[火之碎片]，它就变成一缕烟飘走了。得找个容器来装才行。",
};
constexpr Text4 BossAhead = {
    "火の粉を まきちらし とても つよそうな ネズミが 道を ふさいでいる！",
    "A very strong rat blocks the way, shaking sparks from his fur!",
    "Một con chuột cực khỏe chặn đường, rũ lông làm tàn lửa bay tung tóe!",
    "一只非常厉害的老鼠挡住了去路，抖得满身火星乱飞！",
};
// The count is part of the text, so this line is right only while exactly three gems remain.
constexpr Text4 ThreeGemsLeft = {
    "チャミ「これで 宝石は あと ３つです！ しっぽが こげる 前に 帰りましょう」",
    "Chami: Three gems to go! Let's get home before our tails are toasted.",
    "Chami: Còn ba viên nữa thôi! Mình về đi anh, kẻo cháy sém cả đuôi.",
    "恰米：只剩三颗宝石啦！趁尾巴还没烤焦，我们快回家吧。",
};

} // namespace lines::fortress
