/*
 * Holds the fixed story texts for the seaside hideout, each in Japanese, English, Vietnamese and
 * Chinese, in that order. Several of them are pairs for the same spot, one for when Kelpo has the
 * tool or the gem is there and one for when not, so the calling code has to choose between them.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the seaside hideout.
namespace lines::seaside {

// The counterpart of KelpoDives for a Kelpo who can't dive: he walks around the water and the
// hidden room stays unseen.
constexpr Text4 PuddlesTooDeep = {
    "そこの 見えない ふかい 水たまりが ある。 おちたら たいへんだ。 ケルポは まわり道を した。",
    "The puddles here are so deep they have no bottom. One slip would be the end of it, so Kelpo went the long way around.",
    "Những vũng nước sâu không thấy đáy. Trượt chân là nguy to, nên Kelpo đi đường vòng.",
    "这里的水洼深得看不见底，掉下去可不得了。凯波绕了条远路。",
};
// Names the Dive Tool as worn, so it fits only when Kelpo owns it. It leads on to the texts set in
// the sunken room.
constexpr Text4 KelpoDives = {
    "ふかい 水たまりが ある。 ケルポは 【潜水そうち】を つけて ざぶんと とびこんだ！",
    "A deep, deep puddle. Kelpo strapped on the [Dive Tool], and in he went. Splash!",
    "Một vũng nước sâu hun hút. Kelpo đeo [Công cụ lặn] vào rồi nhảy ùm xuống!",
    "好深的水洼。凯波戴上[潜水工具]，扑通一声跳了下去！",
};
// Follows the dive, since Kelpo has just come up out of the water.
constexpr Text4 RatInSunkenRoom = {
    "水の 中を ぬけると 小さな へやに 出た。 つよそうな ネズミが しぶきを あげて おそってきた！",
    "He bobbed up in a small hidden room. A tough-looking rat came splashing straight at him!",
    "Chú ngoi lên giữa một căn phòng nhỏ. Một con chuột lực lưỡng rẽ nước lao tới!",
    "钻出水面，竟是一间小屋子。一只壮实的老鼠踩着水花扑了过来！",
};
// For the room without the gem on its altar. The chests are mentioned here but not in
// PieceOnAltar.
constexpr Text4 EmptyAltar = {
    "へやの おくに しずかな さいだんが ある。 すみには 宝箱が ならんでいる。",
    "An altar stands quietly at the back of the room. Some chests are dripping in the corner.",
    "Cuối phòng có một bệ thờ im lìm. Trong góc là mấy chiếc rương còn ướt nước.",
    "屋子深处有一座安静的祭坛，角落里摆着几个湿漉漉的宝箱。",
};
// The other state of the same altar, with the gem still there to be taken.
constexpr Text4 PieceOnAltar = {
    "へやの おくの さいだんで 【水のカケラ】が ゆらゆら 光っている。",
    "On an altar at the back of the room, something blue is rippling. The [Piece of Water]!",
    "Trên bệ thờ cuối phòng, một đốm xanh đang sóng sánh. Đó là [Miếng nước]!",
    "屋子深处的祭坛上，[水之碎片]正荡漾着蓝色的光。",
};
// The good outcome of taking the gem. It names two items, both bracketed, and needs the Magic
// Bottle in Kelpo's possession.
constexpr Text4 PieceIsBottled = {
    "ケルポは 【水のカケラ】を 【魔法のビン】に そっと 入れた。 ちゃぽん。",
    "Very gently, Kelpo tipped the [Piece of Water] into the [Magic Bottle]. Plip!",
    "Kelpo khẽ khàng thả [Miếng nước] vào [Lọ phép thuật]. Tõm!",
    "凯波把[水之碎片]轻轻装进了[魔法瓶]。叮咚！",
};
// The outcome without a bottle: the gem is lost for now, and the last sentence hints at the
// container without naming it.
constexpr Text4 PieceEvaporates = {
    "ケルポが 手に とると 【水のカケラ】は じょうはつ してしまった。 持ち帰るには 入れものが いりそうだ。",
    "Kelpo picked up the [Piece of Water], and it turned to mist in his paws. He needs something to carry it home in.",
    "Kelpo vừa cầm lên, [Miếng nước] đã bốc hơi mất. Phải có thứ gì để đựng thì mới mang về được.",
    "凯波刚捧起[水之碎片]，它就化成了水汽。看来得有个容器才能带回家。",
};
// Says nothing of the dive or the altar, so it also fits a Kelpo who took the long way around.
constexpr Text4 BossAhead = {
    "道の まん中に てごわそうな ネズミが どっかり すわっている！",
    "A tough-looking rat is sitting right in the middle of the path, and he is not going to budge!",
    "Một con chuột trông rất khó nhằn đang ngồi chễm chệ ngay giữa đường!",
    "一只不好惹的老鼠，大模大样地坐在路中间！",
};
// The number five is written into all four languages and not filled in at run time. The text is
// therefore true only at the point in the story where exactly five gems remain.
constexpr Text4 FiveGemsLeft = {
    "チャミ「やりました！ 宝石は あと ５つです。 いったん おうちに 帰りましょう」",
    "Chami: We did it! Only five more gems to find. Let's take this one home first.",
    "Chami: Được rồi! Còn năm viên đá quý nữa thôi. Mình mang viên này về nhà đã anh nhé.",
    "恰米：太好啦！还剩五颗宝石。我们先把这颗带回家吧。",
};

} // namespace lines::seaside
