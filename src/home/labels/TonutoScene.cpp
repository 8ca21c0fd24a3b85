/*
 * Gives Relabel the labels of Grandpa's game, with texts in the order Japanese, English,
 * Vietnamese, Chinese.
 */
#include "home/LocalizeController.h"

// The title stands twice, for the top and the bottom label, so a new wording must go into both.
// The bonus and result entries carry no words.
void LocalizeController::Change_Language_TonutoScene()
{
    // clang-format off
    Relabel({
        {TonutoPanel_Top_Title,
         {"* おじいさんの冒険 *",
          "* Grandpa's Quest *",
          "* Nhiệm vụ của ông nội *",
          "* 爷爷的追求 *"}},
        {TonutoPanel_Bottom_Title,
         {"* おじいさんの冒険 *",
          "* Grandpa's Quest *",
          "* Nhiệm vụ của ông nội *",
          "* 爷爷的追求 *"}},
        {TonutoPanel_KitakuButton, {"おわる", "Finish", "Kết thúc", "结束"}},
        {TonutoPanel_KitakuMessage, {"ケルポ帰宅", "Return to home", "Trở về nhà", "返回家中"}},
        {TonutoPanel_BonusHeart},
        {TonutoPanel_BonusTakara},
        {TonutoPanel_Result},
        {TonutoPanel_ResultTime},
        {TonutoPanel_Return, {"現実に戻る", "Return", "Về", "返回"}},
    });
    // clang-format on
}
