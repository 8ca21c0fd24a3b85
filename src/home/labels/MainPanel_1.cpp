/*
 * Sets the fixed wording of the tab at Grandpa's house in four languages, one group of labels at a
 * time: titles, menu and talk, then synthesis, crafting, records and belongings. Each group goes
 * to Relabel as a table that pairs a label with its wordings, and the labels that have no row in a
 * table go to Clear afterwards. The method reads no play data, so whatever depends on the state of
 * the game has to be written elsewhere.
 */
#include "home/LocalizeController.h"

// The wordings stand in the order Japanese, English, Vietnamese, Chinese, and position alone tells
// them apart, so a new row must keep it. A row with a label and no wordings is for a text whose
// content is not fixed here, such as the talk itself or the name of the item to make. The top and
// bottom titles hold the same words and should be changed together, as should the three buttons
// that release a synthesis item. In the records, the numbers of the subtitles do not match between
// the two views: the rats are Subtitle3 for all dungeons but Subtitle2 for a single one.
void LocalizeController::Change_Language_MainPanel_1()
{
    // The titles, the menu and the talk
    Relabel({
        {MainPanel_Top_Title, {"* ケルポの冒険 *", "* Kelpo Quest *", "* Nhiệm vụ Kelpo *", "* 凯波任务 *"}},
        {MainPanel_Bottom_Title, {"* ケルポの冒険 *", "* Kelpo Quest *", "* Nhiệm vụ Kelpo *", "* 凯波任务 *"}},
        {MainPanel_1_Title, {"おじいさんの家", "Grandpa's house", "Nhà ông nội", "爷爷家"}},
        {MainPanel_1_TonutoMenu_1, {"はなす", "Speak", "Nói", "说话"}},
        {MainPanel_1_TonutoMenu_2, {"パズル", "Puzzle", "Câu đố", "谜"}},
        {MainPanel_1_TonutoMenu_3, {"ものおもい", "Think", "Nghĩ", "思考"}},
        {MainPanel_1_TonutoMenu_4, {"強化合成", "Synthesis", "Tổng hợp", "合成"}},
        {MainPanel_1_TonutoMenu_5, {"材料わたす", "Material", "Vật liệu", "材料"}},
        {MainPanel_1_TonutoMenu_6, {"持ち物確認", "Item list", "có điều", "物品清单"}},
        {MainPanel_1_TonutoMenu_7, {"記録を見る", "Record", "Record", "记录"}},
        {MainPanel_1_TonutoMenu_8, {"タイトルへ", "To title", "Ghi", "至标题"}},
        {MainPanel_1_TonutoMenu_9, {"レビューする", "To Review", "xem lại", "回顾"}},
        {MainPanel_1_Talk},
        {MainPanel_1_Talk_YesNoMessage},
        {MainPanel_1_Talk_Yes, {"はい", "Yes", "Có", "是的"}},
        {MainPanel_1_Talk_No, {"いいえ", "No", "Không", "不"}},
    });

    // Synthesis
    Relabel({
        {MainPanel_1_Gousei_SubTitle, {"装備の強化合成", "Synthesis of Equipment", "Tổng hợp thiết bị", "装备合成"}},
        {MainPanel_1_Gousei_Setsumei,
         {"合成する アイテムを 選んで ください", "Select the item you want to merge", "Chọn mục bạn muốn phối",
          "选择要合并的项目"}},
        {MainPanel_1_Gousei_Item1},
        {MainPanel_1_Gousei_Kaijo1, {"解除", "Cancel", "Hủy", "取消"}},
        {MainPanel_1_Gousei_Item2},
        {MainPanel_1_Gousei_Kaijo2, {"解除", "Cancel", "Hủy", "取消"}},
        {MainPanel_1_Gousei_Item3},
        {MainPanel_1_Gousei_Kaijo3, {"解除", "Cancel", "Hủy", "取消"}},
        {MainPanel_1_Gousei_OneButton, {"１つ合成", "One", "Một", "一"}},
        {MainPanel_1_Gousei_AllButton, {"全部合成", "All", "Tất cả", "全部"}},
        {MainPanel_1_Gousei_CancelButton, {"やめる", "Close", "Đóng", "关闭"}},
    });

    // Crafting
    Relabel({
        {MainPanel_1_Zairyo_Fix1, {"つくる道具", "Target to make", "Mục tiêu để thực hiện", "制定目标"}},
        {MainPanel_1_Zairyo_Item_Name},
        {MainPanel_1_Zairyo_Fix2, {"材料", "Material", "Vật liệu", "材料"}},
        {MainPanel_1_Zairyo_Fix3, {"所持数/必要数", "Have / Need", "Có / Cần", "有 / 需要"}},
        {MainPanel_1_Zairyo_Btn_Make, {"作成", "Make", "Làm", "制作"}},
        {MainPanel_1_Zairyo_Btn_Close, {"閉じる", "Close", "Đóng", "关闭"}},
    });
    // The item to make and its materials have no fixed words, unlike the headings above them. The
    // heading "Have / Need" sets the order in which a material's two counts are to be read, so the
    // code that writes them must agree with it.
    Clear(MainPanel_1_Zairyo_Item);
    Clear(MainPanel_1_Zairyo_Zairyo);

    // Records
    Relabel({
        {MainPanel_1_Kiroku_All_Title, {"すべてのダンジョン", "All Dungeons", "Tất cả các ngục tối", "所有地下城"}},
        {MainPanel_1_Kiroku_All_Subtitle1, {"冒険時間", "Quest Time", "Thời gian nhiệm vụ", "任务时间"}},
        {MainPanel_1_Kiroku_All_Subtitle2, {"冒険回数", "Number of Quest", "Số lượng nhiệm vụ", "任务数量"}},
        {MainPanel_1_Kiroku_All_Subtitle3, {"たおしたネズミ", "Rats", "Chuột", "鼠"}},
        {MainPanel_1_Kiroku_All_Subtitle4, {"ひろった宝", "Treasures", "Kho báu", "宝藏"}},
        {MainPanel_1_Kiroku_All_Subtitle5,
         {"おじいさんスコア", "Grandpa's Score", "Điểm số của ông nội", "爷爷的分数"}},
        {MainPanel_1_Kiroku_All_Subtitle6, {"おじいさんコンボ", "Grandpa's Combo", "Combo của ông nội", "爷爷的Combo"}},
        {MainPanel_1_Kiroku_All_Subtitle7},
        {MainPanel_1_Kiroku_All_Subtitle8, {"おじいさん宝", "Grandpa's Treasure", "Kho báu của ông nội", "爷爷的宝藏"}},
        {MainPanel_1_Kiroku_Dan_Title},
        {MainPanel_1_Kiroku_Dan_Subtitle1, {"冒険回数", "Number of Quest", "Số lượng nhiệm vụ", "任务数量"}},
        {MainPanel_1_Kiroku_Dan_Subtitle2, {"たおしたネズミ", "Rats", "Chuột", "鼠"}},
        {MainPanel_1_Kiroku_Dan_Subtitle3, {"ひろった宝", "Treasures", "Kho báu", "宝藏"}},
    });
    // The contents beside the record subtitles: the totals here, then those of a single dungeon
    // and its treasures. Their values depend on the player's progress, so there is nothing to
    // translate.
    Clear(MainPanel_1_Kiroku_All_Cont);
    Clear(MainPanel_1_Kiroku_Dan_Cont);
    Clear(MainPanel_1_Kiroku_Dan_Takara);

    // Belongings
    Relabel({
        {MainPanel_1_ItemList_Cate_1, {"あたま", "Head", "Đầu", "头部"}},
        {MainPanel_1_ItemList_Cate_2, {"からだ", "Body", "Thân thể", "身体"}},
        {MainPanel_1_ItemList_Cate_3, {"まえ足", "Foreleg", "Chân trước", "前腿"}},
        {MainPanel_1_ItemList_Cate_4, {"後ろ足", "Hind leg", "Chân sau", "后腿"}},
        {MainPanel_1_ItemList_Cate_5, {"道具", "Tool", "Công cụ", "工具"}},
        {MainPanel_1_ItemList_Cate_6, {"材料", "Material", "Vật liệu", "材料"}},
        {MainPanel_1_ItemList_Cate_7, {"貴重品", "Rare", "Quý", "稀有的"}},
        {MainPanel_1_ItemText_Soubi1},
        {MainPanel_1_ItemText_Soubi2},
        {MainPanel_1_ItemList_Btn_Close, {"閉じる", "Close", "Đóng", "关闭"}},
        {MainPanel_1_ItemList_Btn_GouseiSelect, {"選択", "Select", "Lựa", "选择"}},
        {MainPanel_1_ItemList_Btn_GouseiClose, {"閉じる", "Close", "Đóng", "关闭"}},
        {MainPanel_1_ItemList_NothingHereYet,
         {"ここには まだ 何も ないよ。\n冒険で 見つけて こよう！", "Nothing here yet.\nKelpo can find some on a quest!",
          "Ở đây chưa có gì.\nĐi phiêu lưu tìm về nhé!", "这里还什么都没有。\n去冒险找一找吧！"}},
    });
    // The description of a belonging depends on the item picked, so it has no wording here. The
    // two equipment texts beside it, ItemText_Soubi1 and ItemText_Soubi2, are rows of the table
    // above instead.
    Clear(MainPanel_1_ItemText);
}
