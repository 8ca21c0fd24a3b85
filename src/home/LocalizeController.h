/*
 * Keeps the current language and pointers to the labels of the title, the story, the endings, the
 * rhythm game, the home tabs and the warnings, so that one object can rewrite them. The scene has
 * to bind the pointers before a relabelling can reach them, and LanguageID has to hold the new
 * language before ChangeLanguage runs. The work is split by panel: a public method stands for a
 * group of fields, and the private helpers serve these methods, Relabel taking widgets with their
 * texts and Clear taking widgets alone. Labels for changing values come out empty, so their owners
 * have to write to them afterwards.
 */
#pragma once

#include "core/Text4.h"
#include "engine/Component.h"

#include <array>
#include <initializer_list>
#include <span>

namespace engine {
// A declaration is enough because this header stores only pointers to Text. A source file that
// calls a member of a label has to include engine/Text.h itself.
class Text;
}

/// Holds the language index that every four-language choice reads, and puts the screens' fixed labels into that
/// language. The scene binds each label field; the texts stand in labels/, a file for each panel.
class LocalizeController : public engine::Single<LocalizeController>
{
public:
    /// A run of labels, by their numbers up to Last.
    template <int Last>
    using Numbered = std::array<engine::Text*, Last + 1>;

    // A plain field, so writing to it changes nothing on the screen: labels keep their old words
    // until ChangeLanguage or a panel's own method has run. Texts built at the moment of use, such
    // as the crafting warnings, need no such call.
    int LanguageID = LanguageJapanese;

    /// Holders of the font for Japanese and English, and of the one for Vietnamese and Chinese.
    engine::Text* japaneseFont = nullptr;
    // Four languages share two holders, so LanguageID cannot serve as an index here; a choice of
    // font has to map the languages onto the holders in pairs.
    engine::Text* vietnameseFont = nullptr;

    void Awake() override;

    /// Relabels every panel and the items that the player owns.
    void ChangeLanguage();
    // An owned item carries its name with it, and the list of belongings prints that stored name
    // as it stands for worn items that are not gear. Such copies do not follow LanguageID by
    // themselves, unlike names looked up by item number.
    void Change_Language_ItemName_Setsumei();

    // Title (labels/StartScene.cpp)
    void Change_Language_StartScene();
    // Like the label fields below, this is a borrowed pointer that starts null. The controller has
    // no destructor that frees labels, and the widget has to outlive its use here.
    engine::Text* StartPanel_Title = nullptr;
    engine::Text* StartPanel_StartButton = nullptr;
    engine::Text* StartPanel_AccountButton = nullptr;
    engine::Text* StartPanel_Language = nullptr;

    // Story scenes (labels/ScenarioScene.cpp)
    void Change_Language_ScenarioScene();
    engine::Text* ScenarioPanel_Scenario = nullptr;

    // Endings (labels/EndingScene.cpp)
    void Change_Language_EndingScene();
    engine::Text* EndingPanel_StaffRoll = nullptr;
    engine::Text* EndingPanel_StaffRollCenter = nullptr;

    // Rhythm game (labels/TonutoScene.cpp)
    void Change_Language_TonutoScene();
    engine::Text* TonutoPanel_Top_Title = nullptr;
    engine::Text* TonutoPanel_Bottom_Title = nullptr;
    engine::Text* TonutoPanel_KitakuButton = nullptr;
    engine::Text* TonutoPanel_KitakuMessage = nullptr;
    engine::Text* TonutoPanel_BonusHeart = nullptr;
    engine::Text* TonutoPanel_BonusTakara = nullptr;
    engine::Text* TonutoPanel_Result = nullptr;
    engine::Text* TonutoPanel_ResultTime = nullptr;
    engine::Text* TonutoPanel_Return = nullptr;

    // The home screen's titles and the house tab (labels/MainPanel_1.cpp)
    void Change_Language_MainPanel_1();
    engine::Text* MainPanel_Top_Title = nullptr;
    engine::Text* MainPanel_Bottom_Title = nullptr;
    engine::Text* MainPanel_1_Title = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_1 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_2 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_3 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_4 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_5 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_6 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_7 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_8 = nullptr;
    engine::Text* MainPanel_1_TonutoMenu_9 = nullptr;
    engine::Text* MainPanel_1_Talk = nullptr;
    engine::Text* MainPanel_1_Talk_YesNoMessage = nullptr;
    engine::Text* MainPanel_1_Talk_Yes = nullptr;
    engine::Text* MainPanel_1_Talk_No = nullptr;
    engine::Text* MainPanel_1_Gousei_SubTitle = nullptr;
    engine::Text* MainPanel_1_Gousei_Setsumei = nullptr;
    engine::Text* MainPanel_1_Gousei_Item1 = nullptr;
    engine::Text* MainPanel_1_Gousei_Kaijo1 = nullptr;
    engine::Text* MainPanel_1_Gousei_Item2 = nullptr;
    engine::Text* MainPanel_1_Gousei_Kaijo2 = nullptr;
    engine::Text* MainPanel_1_Gousei_Item3 = nullptr;
    engine::Text* MainPanel_1_Gousei_Kaijo3 = nullptr;
    engine::Text* MainPanel_1_Gousei_OneButton = nullptr;
    engine::Text* MainPanel_1_Gousei_AllButton = nullptr;
    engine::Text* MainPanel_1_Gousei_CancelButton = nullptr;
    engine::Text* MainPanel_1_Zairyo_Fix1 = nullptr;
    engine::Text* MainPanel_1_Zairyo_Item_Name = nullptr;
    engine::Text* MainPanel_1_Zairyo_Fix2 = nullptr;
    engine::Text* MainPanel_1_Zairyo_Fix3 = nullptr;
    engine::Text* MainPanel_1_Zairyo_Btn_Make = nullptr;
    engine::Text* MainPanel_1_Zairyo_Btn_Close = nullptr;
    // Sized by its count and not through Numbered, so the ten labels sit at 0 to 9 and index 10 is
    // out of range. The recipe arrays of Panel01Controller are numbered from 1, so an index cannot
    // be carried over from there unchanged.
    std::array<engine::Text*, 10> MainPanel_1_Zairyo_Item{};
    std::array<engine::Text*, 5> MainPanel_1_Zairyo_Zairyo{};
    engine::Text* MainPanel_1_Kiroku_All_Title = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle1 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle2 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle3 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle4 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle5 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle6 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle7 = nullptr;
    engine::Text* MainPanel_1_Kiroku_All_Subtitle8 = nullptr;
    engine::Text* MainPanel_1_Kiroku_Dan_Title = nullptr;
    engine::Text* MainPanel_1_Kiroku_Dan_Subtitle1 = nullptr;
    engine::Text* MainPanel_1_Kiroku_Dan_Subtitle2 = nullptr;
    engine::Text* MainPanel_1_Kiroku_Dan_Subtitle3 = nullptr;
    // The three arrays from here on are counted from 0. This one has eight places, as many as
    // there are subtitles on the overall page, and the next has three, as many as the dungeon page
    // has.
    std::array<engine::Text*, 8> MainPanel_1_Kiroku_All_Cont{};
    std::array<engine::Text*, 3> MainPanel_1_Kiroku_Dan_Cont{};
    std::array<engine::Text*, 10> MainPanel_1_Kiroku_Dan_Takara{};
    engine::Text* MainPanel_1_ItemList_Cate_1 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_2 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_3 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_4 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_5 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_6 = nullptr;
    engine::Text* MainPanel_1_ItemList_Cate_7 = nullptr;
    engine::Text* MainPanel_1_ItemText_Soubi1 = nullptr;
    engine::Text* MainPanel_1_ItemText_Soubi2 = nullptr;
    engine::Text* MainPanel_1_ItemList_Btn_Close = nullptr;
    engine::Text* MainPanel_1_ItemList_Btn_GouseiSelect = nullptr;
    engine::Text* MainPanel_1_ItemList_Btn_GouseiClose = nullptr;
    engine::Text* MainPanel_1_ItemList_NothingHereYet = nullptr; ///< Unseen; the empty list shows its words.
    // Has 32 places, 0 to 31, the same number as Panel01Controller::ItemRowCount. A change to the
    // number of rows has to be made in both.
    std::array<engine::Text*, 32> MainPanel_1_ItemText{};

    // Quest tab (labels/MainPanel_2.cpp)
    void Change_Language_MainPanel_2();
    engine::Text* MainPanel_2_Title = nullptr;
    engine::Text* MainPanel_2_SubTitle_1 = nullptr;
    engine::Text* MainPanel_2_HP = nullptr;
    engine::Text* MainPanel_2_ATK = nullptr;
    engine::Text* MainPanel_2_DEF = nullptr;
    engine::Text* MainPanel_2_SPD = nullptr;
    engine::Text* MainPanel_2_JUMP = nullptr;
    engine::Text* MainPanel_2_LUCK = nullptr;
    engine::Text* MainPanel_2_Lv = nullptr;
    engine::Text* MainPanel_2_Exp = nullptr;
    engine::Text* MainPanel_2_Next = nullptr;
    // Numbered<6> makes seven places, 0 to 6, so that label 6 is found at index 6. Index 0 exists
    // as well and is null until something is bound to it; a loop over the whole array, or a span
    // made from it, includes that place.
    Numbered<6> MainPanel_2_Soubi{};
    engine::Text* MainPanel_2_SubTitle_2 = nullptr;
    engine::Text* MainPanel_2_Kettei_Ikisaki = nullptr;
    engine::Text* MainPanel_2_Kettei_BoukenTime = nullptr;
    engine::Text* MainPanel_2_DanjonSelectButton = nullptr;
    engine::Text* MainPanel_2_BoukenGoButton = nullptr;
    engine::Text* MainPanel_2_Setsumei = nullptr;
    engine::Text* MainPanel_2_NothingToWear = nullptr;
    engine::Text* MainPanel_2_ItemSoubiButton = nullptr;
    engine::Text* MainPanel_2_ItemCancelButton = nullptr;
    // Numbered<32> makes 33 places, 0 to 32, one more than the house tab's array of the similar
    // name. Loops over the two therefore need different bounds; taking the size from the array
    // itself avoids the slip.
    Numbered<32> MainPanel_2_ItemText{};
    engine::Text* MainPanel_2_SelDan_Title = nullptr;
    engine::Text* MainPanel_2_SelDan_DanjonTitle = nullptr;
    engine::Text* MainPanel_2_SelDan_DanjonCont = nullptr;
    engine::Text* MainPanel_2_SelDan_MokuhyouTitle = nullptr;
    engine::Text* MainPanel_2_SelDan_MokuhyouCont = nullptr;
    engine::Text* MainPanel_2_SelDan_TimeTitle = nullptr;
    engine::Text* MainPanel_2_SelDan_TimeCont = nullptr;
    engine::Text* MainPanel_2_SelDan_Btn_Cancel = nullptr;
    engine::Text* MainPanel_2_SelDan_Btn_Kettei = nullptr;
    engine::Text* MainPanel_2_NoDestination = nullptr;
    engine::Text* MainPanel_2_WelcomeHome = nullptr;

    // Log tab (labels/MainPanel_3.cpp)
    void Change_Language_MainPanel_3();
    engine::Text* MainPanel_3_Title = nullptr;
    engine::Text* MainPanel_3_DanjonName = nullptr;
    engine::Text* MainPanel_3_HP = nullptr;
    engine::Text* MainPanel_3_ATK = nullptr;
    engine::Text* MainPanel_3_DEF = nullptr;
    engine::Text* MainPanel_3_SPD = nullptr;
    engine::Text* MainPanel_3_JUMP = nullptr;
    engine::Text* MainPanel_3_LUCK = nullptr;
    engine::Text* MainPanel_3_Lv = nullptr;
    engine::Text* MainPanel_3_Exp = nullptr;
    engine::Text* MainPanel_3_Next = nullptr;
    engine::Text* MainPanel_3_Swipe = nullptr;
    engine::Text* MainPanel_3_BoukenName = nullptr;
    engine::Text* MainPanel_3_Equi = nullptr;
    // Seven places again, 0 to 6, the same shape as MainPanel_2_Soubi, so a number valid for one
    // array is in range for the other.
    Numbered<6> MainPanel_3_Equi_Cont{};
    engine::Text* MainPanel_3_PreviousFloor = nullptr;
    engine::Text* MainPanel_3_NextFloor = nullptr;
    engine::Text* MainPanel_3_Results = nullptr;
    engine::Text* MainPanel_3_WelcomeHome = nullptr;
    engine::Text* MainPanel_3_NoQuest = nullptr;

    // Settings tab (labels/MainPanel_4.cpp)
    void Change_Language_MainPanel_4();
    engine::Text* MainPanel_4_Title = nullptr;
    engine::Text* MainPanel_4_Kaiwa_Menu = nullptr;
    // Four places, 0 to 3, as in the two other Numbered<3> arrays of this tab.
    Numbered<3> MainPanel_4_Kaiwa_Cont{};
    engine::Text* MainPanel_4_BGM_Menu = nullptr;
    engine::Text* MainPanel_4_BGM_Cont = nullptr;
    engine::Text* MainPanel_4_SE_Menu = nullptr;
    engine::Text* MainPanel_4_SE_Cont = nullptr;
    engine::Text* MainPanel_4_Level_Menu = nullptr;
    Numbered<3> MainPanel_4_Level_Cont{};
    Numbered<3> MainPanel_4_Setsu_Cont{};
    engine::Text* MainPanel_4_ShowEnding = nullptr;

    // Warnings and questions (labels/Warning.cpp)
    void Change_Language_Warning();
    engine::Text* Warning_Normal = nullptr;
    engine::Text* Warning_Normal_OK = nullptr;
    engine::Text* Warning_HardMode = nullptr;
    engine::Text* Warning_HardMode_Yes = nullptr;
    engine::Text* Warning_HardMode_No = nullptr;
    engine::Text* Warning_BoukenStart = nullptr;
    engine::Text* Warning_BoukenStart_Yes = nullptr;
    engine::Text* Warning_BoukenStart_No = nullptr;
    engine::Text* Warning_Gousei = nullptr;
    engine::Text* Warning_Gousei_Item = nullptr;
    engine::Text* Warning_Gousei_Yes = nullptr;
    engine::Text* Warning_Gousei_No = nullptr;
    engine::Text* Warning_Reward = nullptr;
    engine::Text* Warning_Reward_Yes = nullptr;
    engine::Text* Warning_Reward_No = nullptr;
    engine::Text* Warning_GotoTitle = nullptr;
    engine::Text* Warning_GotoTitle_Yes = nullptr;
    engine::Text* Warning_GotoTitle_No = nullptr;

private:
    /// A label without a text is cleared: whoever shows a value in it fills it again.
    struct Label
    {
        // Comes first because a braced entry without member names is filled by position: the
        // widget, then its texts. Swapping the two members would break such entries.
        engine::Text* widget;
        // May be left out of an entry: {Warning_Gousei_Item} alone is a valid Label and stands for
        // a widget to be cleared.
        Text4 text = {};
    };

    // Being const, it cannot set LanguageID or rebind a label field; what changes is the Text
    // behind each pointer. The list lives only as long as the call, so no reference to its entries
    // may be kept.
    void Relabel(std::initializer_list<Label> labels) const;
    /// Clears a row of labels, such as the lines of a list.
    void Clear(std::span<engine::Text* const> widgets) const;
};
