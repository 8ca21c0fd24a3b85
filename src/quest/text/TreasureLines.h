/*
 * Constant lines for chests and finds, each with Japanese, English, Vietnamese and Chinese wording
 * in that order. Silver and gold chests each have four lines, from two choices: found by Kelpo or
 * dropped by an enemy, and locked or opened. {enemy} appears when an enemy is part of the event,
 * and {item} when the text names a thing, so the placeholders to fill differ from line to line.
 */
#pragma once

#include "core/Text4.h"

/// Chests and lucky finds.
namespace lines::treasure {

// The brackets belong to the text, 【】 in Japanese and [] in the others, so the item name goes in
// without any.
constexpr Text4 ChestFound = {
    "ケルポは 宝箱を 見つけた！ 中から 【{item}】が 出てきた！",
    "Kelpo found a treasure chest! [{item}] came out from inside!",
    "Kelpo đã tìm thấy một rương kho báu! [{item}] bước ra từ bên trong!",
    "凯波找到了宝箱！ [{item}]从里面出来了！",
};
// Needs both values. With Rat and Cap the English reads: Rat dropped a treasure chest. [Cap] came
// out from inside!
constexpr Text4 ChestDropped = {
    "{enemy}は 宝箱を おとした。 中から 【{item}】が 出てきた！",
    "{enemy} dropped a treasure chest. [{item}] came out from inside!",
    "{enemy} đánh rơi rương kho báu. [{item}] đi ra từ bên trong!",
    "{enemy} 掉落了一个宝箱。 [{item}]从里面出来了！",
};
// Has no placeholder, and does not tell the player what the chest holds.
constexpr Text4 SilverFoundLocked = {
    "ケルポは 銀色の宝箱を 見つけた！ しかし 宝箱には カギが かかって いた ・・・。",
    "Kelpo found a silver treasure chest! However, the treasure chest was locked...",
    "Kelpo đã tìm thấy một rương kho báu bằng bạc! Tuy nhiên, rương kho báu đã bị khóa ...",
    "凯波发现了一个银色宝箱！ 然而，宝箱却被锁上了……",
};
// Needs {enemy} alone; as with the other locked lines, the contents stay unnamed.
constexpr Text4 SilverDroppedLocked = {
    "{enemy}は 銀色の宝箱を おとした。 しかし 宝箱には カギが かかって いた ・・・。",
    "{enemy} dropped a silver treasure chest. However, the treasure chest was locked...",
    "{enemy} đánh rơi rương bạc. Tuy nhiên, rương kho báu đã bị khóa ...",
    "{enemy} 掉落了一个银色宝箱。 然而，宝箱却被锁上了……",
};
// Covers finding and opening in one text, so it takes the place of SilverFoundLocked.
constexpr Text4 SilverFoundOpened = {
    "ケルポは 銀色の宝箱を 見つけた！ カギを 開けると 中から 【{item}】が 出てきた！",
    "Kelpo found a silver treasure chest! When you open the key, [{item}] comes out from inside!",
    "Kelpo đã tìm thấy một rương kho báu bằng bạc! Khi bạn mở chìa khóa, [{item}] phát ra từ bên trong!",
    "凯波发现了一个银色宝箱！ 打开钥匙，[{item}]从里面出来！",
};
constexpr Text4 SilverDroppedOpened = {
    "{enemy}は 銀色の宝箱を おとした。 カギを 開けると 中から 【{item}】が 出てきた！",
    "{enemy} dropped a silver treasure chest. When I opened the key, [{item}] came out from inside!",
    "{enemy} đánh rơi rương bạc. Khi tôi mở chìa khóa, [{item}] từ bên trong bước ra!",
    "{enemy} 掉落了一个银色宝箱。 当我打开钥匙时，[{item}]从里面出来了！",
};
constexpr Text4 GoldFoundLocked = {
    "ケルポは 金色の宝箱を 見つけた！ しかし 宝箱には カギが かかって いた ・・・。",
    "Kelpo found a gold treasure chest! However, the treasure chest was locked...",
    "Kelpo đã tìm thấy một rương kho báu bằng vàng! Tuy nhiên, rương kho báu đã bị khóa ...",
    "凯波发现了一个黄金宝箱！ 然而，宝箱却被锁上了……",
};
constexpr Text4 GoldDroppedLocked = {
    "{enemy}は 金色の宝箱を おとした。 しかし 宝箱には カギが かかって いた ・・・。",
    "{enemy} dropped a gold treasure chest. However, the treasure chest was locked...",
    "{enemy} đánh rơi rương vàng. Tuy nhiên, rương kho báu đã bị khóa ...",
    "{enemy} 掉落了一个黄金宝箱。 然而，宝箱却被锁上了……",
};
constexpr Text4 GoldFoundOpened = {
    "ケルポは 金色の宝箱を 見つけた！ カギを 開けると 中から 【{item}】が 出てきた！",
    "Kelpo found a gold treasure chest! When you open the key, [{item}] comes out from inside!",
    "Kelpo đã tìm thấy một rương kho báu bằng vàng! Khi bạn mở chìa khóa, [{item}] phát ra từ bên trong!",
    "凯波发现了一个黄金宝箱！ 当你打开钥匙时，[{item}]会从里面出来！”",
};
constexpr Text4 GoldDroppedOpened = {
    "{enemy}は 金色の宝箱を おとした。 カギを 開けると 中から 【{item}】が 出てきた！",
    "{enemy} dropped a gold treasure chest. When I opened the key, [{item}] came out from inside!",
    "{enemy} đánh rơi rương vàng. Khi tôi mở chìa khóa, [{item}] từ bên trong bước ra!",
    "{enemy} 掉落了一个黄金宝箱。 当我打开钥匙时，[{item}]从里面出来了！",
};
constexpr Text4 EventChest = {
    "ケルポは 宝箱をあけた。 中から 【{item}】が 出てきた！",
    "Kelpo opened the treasure chest. [{item}] came out from inside!",
    "Kelpo mở rương kho báu. [{item}] bước ra từ bên trong!",
    "凯波打开了宝箱。 [{item}] 从里面出来了！",
};
// Tells only that a chest appears; its contents need a line of their own.
constexpr Text4 BlessingChest = {
    "とつぜん まばゆい 光が はなたれて 中から 宝箱が 出現した！",
    "Suddenly, a dazzling light was emitted, and a treasure chest appeared from inside!",
    "Đột nhiên, một tia sáng chói mắt phát ra, từ bên trong xuất hiện một cái rương bảo vật!",
    "突然，一道耀眼的光芒散发出来，一个宝箱从里面出现！",
};
// Here {item} is the gear that shines, not the thing about to be dug up.
constexpr Text4 LuckyGearShines = {
    "{item}が 光りだした！ 足元を ほってみよう ・・・",
    "{item} is shining! Dig your feet...",
    "{item} đang tỏa sáng! Đào bàn chân của bạn ...",
    "{item} 闪耀！ 挖你的脚...",
};
// Takes the name of the beaten or guarding {enemy} and says nothing of the contents, so another
// line has to name them.
constexpr Text4 ChestBehindBoss = {
    "{enemy}の うしろに 宝箱が あった。",
    "There was a treasure chest behind {enemy}.",
    "Có một rương kho báu đằng sau {enemy}.",
    "{enemy}后面有一个宝箱。",
};

} // namespace lines::treasure
