/*
 * Sets the fixed wording of the quest tab in four languages: the headings, the buttons, the choice
 * of a destination and the messages for when there is nothing to show. Labels whose text depends
 * on Kelpo or on the chosen dungeon are listed without words.
 */
#include "home/LocalizeController.h"

// The status rows from HP to Next are bare because their labels are joined to a value, with the
// wording kept in StatusLabels for this tab and the log tab alike. In the destination window, each
// Title row has fixed words, and the Cont row after it is left bare for the choice itself.
void LocalizeController::Change_Language_MainPanel_2()
{
    // clang-format off
    Relabel({
        {MainPanel_2_Title, {"ダンジョン攻略", "Dungeon Cheats", "Gian lận ngục tối", "地下城秘籍"}},
        {MainPanel_2_SubTitle_1,
         {"ケルポのステータスと装備",
          "Kelpo status and equipment",
          "Trạng thái và thiết bị Kelpo",
          "凯波状态与装备"}},
        {MainPanel_2_HP},
        {MainPanel_2_ATK},
        {MainPanel_2_DEF},
        {MainPanel_2_SPD},
        {MainPanel_2_JUMP},
        {MainPanel_2_LUCK},
        {MainPanel_2_Lv},
        {MainPanel_2_Exp},
        {MainPanel_2_Next},
        {MainPanel_2_SubTitle_2, {"ダンジョン情報", "Dungeon Information", "Thông tin ngục tối", "地下城信息"}},
        {MainPanel_2_Kettei_Ikisaki},
        {MainPanel_2_Kettei_BoukenTime},
        {MainPanel_2_DanjonSelectButton, {"選択", "Select", "Lựa", "选择"}},
        {MainPanel_2_BoukenGoButton, {"出発", "Go!!", "Đi!!", "我们走吧"}},
        {MainPanel_2_Setsumei},
        {MainPanel_2_ItemSoubiButton, {"選択", "Select", "Lựa", "选择"}},
        {MainPanel_2_ItemCancelButton, {"もどる", "Back", "Lưng", "后退"}},
        {MainPanel_2_SelDan_Title, {"どこへ 行く？", "Where to?", "Đi đâu nào?", "去哪儿？"}},
        {MainPanel_2_SelDan_DanjonTitle, {"ダンジョン", "Dungeon", "Ngục tối", "地下城"}},
        {MainPanel_2_SelDan_DanjonCont},
        {MainPanel_2_SelDan_MokuhyouTitle, {"目標地点", "Target", "Mục tiêu", "目标"}},
        {MainPanel_2_SelDan_MokuhyouCont},
        {MainPanel_2_SelDan_TimeTitle, {"所要時間", "Required", "Bắt buộc", "必需的"}},
        {MainPanel_2_SelDan_TimeCont},
        {MainPanel_2_SelDan_Btn_Cancel, {"もどる", "Back", "Lưng", "后退"}},
        {MainPanel_2_SelDan_Btn_Kettei, {"決定", "Select", "Lựa", "选择"}},
        {MainPanel_2_NoDestination, {"行き先は まだ きまって いません", "No destination yet", "Chưa chọn điểm đến", "还没有目的地"}},
        {MainPanel_2_WelcomeHome, {"おかえり！", "Welcome home!", "Mừng về nhà!", "欢迎回家！"}},
        {MainPanel_2_NothingToWear,
         {"まだ 装備できる ものが ないよ。\n冒険で 見つけて こよう！",
          "Nothing to equip here yet.\nKelpo can find some on a quest!",
          "Chưa có món nào để trang bị.\nĐi phiêu lưu tìm về nhé!",
          "这里还没有可以装备的东西。\n去冒险找一找吧！"}},
    });
    // clang-format on
    Clear(MainPanel_2_Soubi);
    // The item description follows the item picked, so it is cleared and not translated.
    Clear(MainPanel_2_ItemText);
}
