/*
 * Constant report lines for sprung traps, each with Japanese, English, Vietnamese and Chinese
 * wording in that order. Lines that report a wound carry {damage}, which has to be replaced before
 * display; the dodged lines and the one where the fire is put out have no placeholder. Five traps
 * come as a hit and a dodged line that open with the same sentence, so the outcome must be settled
 * before a line is chosen.
 */
#pragma once

#include "core/Text4.h"

/// The traps of the ten dungeons.
namespace lines::trap {

// {damage} stands once in each language but at a different place in the sentence, so the number
// must go in by its mark and not by position. With 12, the Japanese ends in ケルポは 12の ダメージ！
constexpr Text4 Needle = {
    "床が しずみ ハリが とびだした！ ケルポは {damage}の ダメージ！",
    "The floor sank and the needle popped out! Kelpo does {damage} damage!",
    "Sàn nhà chìm xuống và kim tiêm bật ra! Kelpo gây sát thương {damage}!",
    "地板沉下去了，针弹出来了！ 凯波造成 {damage} 伤害！",
};
constexpr Text4 Seawater = {
    "毒の海水が ふきだした！ ケルポは {damage}の ダメージ！",
    "Poisonous seawater burst out! Kelpo does {damage} damage!",
    "Nước biển độc trào ra! Kelpo gây sát thương {damage}!",
    "有毒海水爆发！ 凯波造成 {damage} 伤害！",
};
// The Japanese, English and Vietnamese match LighthouseArrow, yet the two are separate constants:
// an edit to one leaves the other as it was.
constexpr Text4 CastleArrow = {
    "うしろから 矢が とんできた！ ケルポは {damage}の ダメージ！",
    "An arrow flew from behind! Kelpo does {damage} damage!",
    "Một mũi tên bay từ phía sau! Kelpo gây sát thương {damage}!",
    "一支箭从背后飞来！ 凯波造成 {damage} 伤害！",
};
// One of three outcomes for the same flames. This is the plain one, with neither water gear nor a
// fire tool in play.
constexpr Text4 Fire = {
    "床から 炎が ふきだした！ ケルポは {damage}の ダメージ！",
    "Flames erupted from the floor! Kelpo does {damage} damage!",
    "Ngọn lửa bùng lên từ sàn nhà! Kelpo gây sát thương {damage}!",
    "火焰从地板上喷出！ 凯波造成 {damage} 伤害！",
};
// Water gear does not cancel the hit: the line still carries {damage}, so a number must be
// supplied here as well.
constexpr Text4 FireAgainstWaterGear = {
    "床から 炎が ふきだした！ 水の装備で 守ったが ケルポは {damage}の ダメージ！",
    "Flames erupted from the floor! I protected it with water equipment, but Kelpo took {damage} damage!",
    "Ngọn lửa bùng lên từ sàn nhà! Tôi đã bảo vệ nó bằng thiết bị nước, nhưng Kelpo đã nhận {damage} điểm sát thương!",
    "火焰从地板上喷出！ 我用水装保护了它，但凯波受到了 {damage} 伤害！",
};
// The only fire outcome without {damage}. The tool's name is written into the text and is no
// placeholder, so a renamed tool means editing all four languages.
constexpr Text4 FirePutOut = {
    "床から 炎が ふきだした！ しかし ケルポは 消火そうちで 炎を 消した！",
    "Flames erupted from the floor! But Kelpo extinguished the flames with [Fire Tool]! ",
    "Ngọn lửa bùng lên từ sàn nhà! Nhưng Kelpo đã dập tắt ngọn lửa bằng [Dụng cụ chữa cháy]!",
    "火焰从地板上喷出！ 但凯博却用【火具】扑灭了火焰！",
};
// Apart from ThornsHit, which has a dodged partner; these wind-borne thorns have none.
constexpr Text4 WindThorns = {
    "風にのって 無数の トゲが とんできた！！ ケルポは {damage}の ダメージ！",
    "Riding the wind, countless thorns flew! ! Kelpo does {damage} damage!",
    "Cưỡi gió, vô số gai bay! ! Kelpo gây sát thương {damage}!",
    "乘风而去，无数荆棘飞来！！ 凯波造成 {damage} 伤害！",
};
constexpr Text4 WallArrowsHit = {
    "左右の カベから 矢が とんできた！ ケルポは {damage}の ダメージ！",
    "Arrows flew from the left and right walls! Kelpo does {damage} damage!",
    "Mũi tên bay từ các bức tường bên trái và bên phải! Kelpo gây sát thương {damage}!",
    "左右墙壁上飞出箭矢！ 凯波造成 {damage} 伤害！",
};
// Tells the whole event again, arrows included, so it is shown in place of WallArrowsHit and not
// after it. The other dodged lines work the same way.
constexpr Text4 WallArrowsDodged = {
    "左右の カベから 矢が とんできた！ しかし ケルポは かろやかに よけた！",
    "Arrows flew from the left and right walls! But Kelpo nimbly avoided it!",
    "Mũi tên bay từ các bức tường bên trái và bên phải! Nhưng Kelpo đã nhanh chóng tránh được nó!",
    "左右墙壁上飞出箭矢！ 但凯波却灵活地避开了！",
};
// Close to Needle in wording, but this trap can be dodged and that one has no such line, so the
// two cannot stand in for each other.
constexpr Text4 FloorNeedleHit = {
    "床から ハリが とびでて きた！ ケルポは {damage}の ダメージ！",
    "A needle popped out of the floor! Kelpo does {damage} damage!",
    "Một cây kim bật ra khỏi sàn nhà! Kelpo gây sát thương {damage}!",
    "一根针从地板上弹出来！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 FloorNeedleDodged = {
    "床から ハリが とびでて きた！ しかし ケルポは かろやかに よけた！",
    "A needle popped out of the floor! But Kelpo nimbly avoided it!",
    "Một cây kim bật ra khỏi sàn nhà! Nhưng Kelpo đã nhanh chóng tránh được nó!",
    "一根针从地板上弹出来！ 但凯波却灵活地避开了！",
};
constexpr Text4 RockHit = {
    "天井から 大きな 岩が おちてきた！ ケルポは {damage}の ダメージ！",
    "A big rock fell from the ceiling! Kelpo does {damage} damage!",
    "Một tảng đá lớn rơi xuống từ trần nhà! Kelpo gây sát thương {damage}!",
    "一块大石头从天花板上掉了下来！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 RockDodged = {
    "天井から 大きな 岩が おちてきた！ しかし ケルポは かろやかに よけた！",
    "A big rock fell from the ceiling! But Kelpo nimbly avoided it!",
    "Một tảng đá lớn rơi xuống từ trần nhà! Nhưng Kelpo đã nhanh chóng tránh được nó!",
    "一块大石头从天花板上掉了下来！ 但凯波却灵活地避开了！",
};
constexpr Text4 ExplosionHit = {
    "とつぜん 地面が バクハツした！ ケルポは {damage}の ダメージ！",
    "Suddenly the ground exploded! Kelpo does {damage} damage!",
    "Đột nhiên mặt đất nổ tung! Kelpo gây sát thương {damage}!",
    "顿时，地面炸开！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 ExplosionDodged = {
    "とつぜん 地面が バクハツした！ しかし ケルポは かろやかに よけた！",
    "Suddenly the ground exploded! But Kelpo nimbly avoided it!",
    "Đột nhiên mặt đất nổ tung! Nhưng Kelpo đã nhanh chóng tránh được nó!",
    "顿时，地面炸开！ 但凯波却灵活地避开了！",
};
constexpr Text4 ThornsHit = {
    "前から たくさんの トゲが とんできた！ ケルポは {damage}の ダメージ！",
    "A lot of thorns flew from the front! Kelpo does {damage} damage!",
    "Rất nhiều gai bay từ phía trước! Kelpo gây sát thương {damage}!",
    "大量的荆棘从前方飞来！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 ThornsDodged = {
    "前から たくさんの トゲが とんできた！ しかし ケルポは かろやかに よけた！",
    "A lot of thorns flew from the front! But Kelpo nimbly avoided it!",
    "Rất nhiều gai bay từ phía trước! Nhưng Kelpo đã nhanh chóng tránh được nó!",
    "大量的荆棘从前方飞来！ 但凯波却灵活地避开了！",
};
// Falls from above and not from a ceiling as in RockHit, and has no dodged partner.
constexpr Text4 Stone = {
    "うえから 大きな 石が おちてきた！ ケルポは {damage}の ダメージ！",
    "A big stone fell from above! Kelpo does {damage} damage!",
    "Một tảng đá lớn từ trên cao rơi xuống! Kelpo gây sát thương {damage}!",
    "一块大石头从上面掉了下来！ 凯波造成 {damage} 伤害！",
};
// Reports a setback as well as a wound: the text names the first station of the mountain, so it is
// true only if Kelpo really ends up there.
constexpr Text4 Fall = {
    "山の １合目まで おちて しまった。 ケルポは {damage}の ダメージ！",
    "I fell to the first station of the mountain. Kelpo does {damage} damage!",
    "Tôi rơi xuống trạm đầu tiên của ngọn núi. Kelpo gây sát thương {damage}!",
    "我跌落到了上山的第一站。 凯波造成 {damage} 伤害!",
};
constexpr Text4 LighthouseArrow = {
    "うしろから 矢が とんできた！ ケルポは {damage}の ダメージ！",
    "An arrow flew from behind! Kelpo does {damage} damage!",
    "Một mũi tên bay từ phía sau! Kelpo gây sát thương {damage}!",
    "一支箭从背后飞来！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 Laser = {
    "闇から しっこくの レーザーが はなたれた！ ケルポは {damage}の ダメージ！",
    "A jet-black laser was fired from the darkness! Kelpo does {damage} damage!",
    "Một tia laser đen tuyền được bắn ra từ bóng tối! Kelpo gây sát thương {damage}!",
    "一道漆黑的激光从黑暗中射出！ 凯波造成 {damage} 伤害!",
};
constexpr Text4 Dazzle = {
    "まばゆい光が ケルポの 体力を うばう！ ケルポは {damage}の ダメージ！",
    "A dazzling light steals Kelpo's physical strength! Kelpo does {damage} damage!",
    "Một ánh sáng rực rỡ đánh cắp sức mạnh thể chất của Kelpo! Kelpo gây sát thương {damage}!",
    "耀眼的光芒夺走了凯博的体力！ 凯波造成 {damage} 伤害!",
};

} // namespace lines::trap
