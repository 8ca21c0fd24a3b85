/*
 * Holds the fixed story texts for the road of darkness, each in Japanese, English, Vietnamese and
 * Chinese, in that order. The constants are constexpr at namespace scope, so several source files
 * can include them without clashing definitions. They run from finds on the road to the meeting
 * with Devilne and his defeat.
 */
#pragma once

#include "core/Text4.h"

/// The key events of the road of darkness.
namespace lines::darkness {

// The item name stands in brackets in all four languages, 【】 in Japanese and [ ] in the others.
// Keep the brackets when rewording. The text takes for granted that Kelpo has the Head Light.
constexpr Text4 LightFindsChests = {
    "ふかい 闇が つづく。 ケルポが 【ヘッドライト】で てらすと 道ばたに 宝箱が 見つかった！",
    "The darkness goes on and on. Kelpo swung his [Head Light] about, and there by the road lay treasure chests!",
    "Bóng tối kéo dài mãi. Kelpo lia [Đèn pha] một vòng và thấy rương báu nằm ngay bên đường!",
    "黑暗没有尽头。凯波用[头灯]一照，路边竟然有宝箱！",
};
// Names no tool and no chests, so it doesn't depend on the Head Light text having been shown.
constexpr Text4 RatFromDarkness = {
    "闇の 中で 目が ぎらり。 つよそうな ネズミが とびだしてきた！",
    "Two eyes blink open in the dark. Out leaps a tough-looking rat!",
    "Hai con mắt lóe lên trong bóng tối. Một con chuột dữ tợn nhảy xổ ra!",
    "黑暗中亮起两只眼睛。一只凶猛的老鼠蹿了出来！",
};
// Sets the scene for the quarrel: Devilne is seen here before anyone speaks.
constexpr Text4 DevilneWaits = {
    "ふかい 闇を ぬけると うす暗い ひろばに 出た。 その おくに デビルネが 立っている。",
    "Past the deepest dark, the road opens into a gloomy hall. At the far end stands Devilne.",
    "Qua khỏi bóng tối dày đặc là một khoảng trống âm u. Ở tận cùng, Devilne đang đứng đợi.",
    "穿过最深的黑暗，眼前是一片昏暗的空地。德布尼就站在尽头。",
};
// The speaker's name is part of the text: before 「 in Japanese, before a colon in the other
// languages.
constexpr Text4 ChamiScolds = {
    "チャミ「デビルネ！ わるさは もう いいかげんに してください！」",
    "Chami: Devilne! That's enough mischief. Please stop it, once and for all!",
    "Chami: Devilne! Ông thôi ngay những trò phá phách ấy đi!",
    "恰米：德布尼！请你别再干坏事了，该收手啦！",
};
// Answers Chami's scolding, so it makes sense only after ChamiScolds.
constexpr Text4 DevilneSnaps = {
    "デビルネ「だまれ！ おまえたちに なにが わかる！」",
    "Devilne: Silence! What would you cats know about it?",
    "Devilne: Im đi! Lũ mèo các ngươi thì biết gì!",
    "德布尼：住口！你们这些猫懂什么！",
};
// "Again" implies that Devilne has lost before, so the words suit a repeated defeat and not a
// first one.
constexpr Text4 DevilneBeaten = {
    "デビルネ「また ・・・ また 負けたと いうのか ・・・」",
    "Devilne: Beaten... Beaten again...",
    "Devilne: Ta lại... lại thua nữa rồi sao...",
    "德布尼：又...我又输了吗...",
};

} // namespace lines::darkness
