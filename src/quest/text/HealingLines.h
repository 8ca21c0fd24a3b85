/*
 * Message templates for regaining or raising health, each in four languages. Where a text holds
 * names in braces, such as {item}, {n} or {gains}, the caller has to put the values in before
 * showing it. The names must be spelled alike in all four languages, since nothing in this header
 * checks them.
 */
#pragma once

#include "core/Text4.h"

/// Snacks, rests and healing gear.
namespace lines::healing {

// The 100 is typed into each text rather than filled in, so it has to change together with the
// amount that is added, once per language.
constexpr Text4 Blessing = {
    "とつぜん まばゆい 光が はなたれて ケルポの 体力が 100 アップした！",
    "All of a sudden, a dazzling light is emitted and Kelpo's health is increased by 100!",
    "Đột nhiên, một ánh sáng rực rỡ phát ra và máu của Kelpo tăng thêm 100!",
    "突然，耀眼的光芒散发出来，凯波的生命值增加了100！",
};
// {gains} stands alone on the last line and has room for several joined pieces, for example HP +5
// ATK +2. The Japanese text has two line breaks and the others one, so the height of the message
// depends on the language.
constexpr Text4 EatsSnack = {
    "ケルポは {item}を 食べた！\nなんだか 元気が わいてきた！\n{gains}",
    "Kelpo ate {item}! Somehow I feel better!\n{gains}",
    "Kelpo đã ăn {item}! Bằng cách nào đó tôi cảm thấy tốt hơn!\n{gains}",
    "凯波 吃了 {item}！ 不知怎的，我感觉好多了！\n{gains}",
};
constexpr Text4 GearHeals = {
    "装備の 効果で ケルポの 体力が {n}回復した。",
    "Equipment heals Kelpo by {n} health.",
    "Trang bị hồi cho Kelpo {n} máu.",
    "装备使凯波恢复 {n} 点生命值。",
};
// Reports one amount of health where EatsSnack has a list of gains, so {n} is a bare number. Only
// the Japanese text breaks the line.
constexpr Text4 EatsFood = {
    "ケルポは 持っていた {item}を 食べた。\nおいしくて 体力が {n}回復した。",
    "Kelpo ate the {item} he had. He was delicious and restored her health by {n}.",
    "Kelpo đã ăn {item} mà anh ấy có. anh ấy rất ngon và phục hồi sức khỏe của cô ấy bằng {n}.",
    "凯波 吃了他的 {item}。 他很美味，让她的健康值恢复了 {n}点。",
};
constexpr Text4 WaterHeals = {
    "安全そうな 水のみ場が あった。 ケルポは 水を飲んで 体力が {n}回復した。",
    "There was a water source that looked safe. Kelpo drank the water, restoring his health by {n}.",
    "Có một nguồn nước có vẻ an toàn. Kelpo uống nước, phục hồi sức khỏe của mình bằng {n}.",
    "有一个看起来安全的水源。 凯波喝了水，生命值恢复了 {n}。",
};
// Has no {n}, so it fits a drink with no amount to report; WaterHeals filled with 0 would read
// "restoring his health by 0".
constexpr Text4 WaterRefreshes = {
    "安全そうな 水のみ場が あった。 ケルポは 水を飲んで 元気に なった！",
    "There was a water source that looked safe. Kelpo drank water and felt better!",
    "Có một nguồn nước có vẻ an toàn. Kelpo uống nước và cảm thấy tốt hơn!",
    "有一个看起来安全的水源。 凯波 喝了水，感觉好多了！",
};
constexpr Text4 SunHeals = {
    "どこからか 日が さしこんで あたたかい。 ケルポは お昼寝をして 体力が {n}回復した。",
    "The sun is shining in from somewhere and it's warm. Kelpo took a nap and healed his health by {n}.",
    "Mặt trời đang chiếu vào từ một nơi nào đó và nó ấm áp. Kelpo chợp mắt và hồi {n} máu.",
    "阳光从某个地方照进来，很温暖。 凯波 打了个盹，身体就痊愈了 {n}。",
};
// Stands to SunHeals as WaterRefreshes does to WaterHeals: the same nap, with no number to fill
// in.
constexpr Text4 SunRefreshes = {
    "どこからか 日が さしこんで あたたかい。 ケルポは お昼寝をして 気分が ほんわかした。",
    "The sun is shining in from somewhere and it's warm. Kelpo took a nap, which made his feel refreshed.",
    "Mặt trời đang chiếu vào từ một nơi nào đó và nó ấm áp. Kelpo chợp mắt một chút, điều đó khiến anh ấy cảm thấy sảng khoái.",
    "阳光从某个地方照进来，很温暖。 凯波打了个盹，这让他感觉神清气爽。",
};

} // namespace lines::healing
