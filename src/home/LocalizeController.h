#pragma once

#include "core/Text4.h"
#include "engine/Component.h"

#include <array>
#include <initializer_list>
#include <span>

namespace engine {
class Text;
}

/// Holds the language index that every four-language choice reads, and puts the screens' fixed labels into that
/// language. The scene binds each label field; the texts stand in labels/, a file for each panel.
class LocalizeController : public engine::Single<LocalizeController>
{
public:
    int LanguageID = LanguageJapanese;

    /// Holders of the font for Japanese and English, and of the one for Vietnamese and Chinese.
    engine::Text* japaneseFont = nullptr;
    engine::Text* vietnameseFont = nullptr;

    void Awake() override;

    /// Relabels every panel and the items that the player owns.
    void ChangeLanguage();
    void Change_Language_ItemName_Setsumei();

    // Title (labels/StartScene.cpp)
    void Change_Language_StartScene();
    engine::Text* StartPanel_Title = nullptr;
    engine::Text* StartPanel_StartButton = nullptr;
    engine::Text* StartPanel_AccountButton = nullptr;
    engine::Text* StartPanel_Language = nullptr;

    // Story scenes (labels/ScenarioScene.cpp)
    void Change_Language_ScenarioScene();

    // Endings (labels/EndingScene.cpp)
    void Change_Language_EndingScene();

    // Rhythm game (labels/TonutoScene.cpp)
    void Change_Language_TonutoScene();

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
    std::array<engine::Text*, 32> MainPanel_1_ItemText{};

    // Quest tab (labels/MainPanel_2.cpp)
    void Change_Language_MainPanel_2();

    // Log tab (labels/MainPanel_3.cpp)
    void Change_Language_MainPanel_3();

    // Settings tab (labels/MainPanel_4.cpp)
    void Change_Language_MainPanel_4();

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
        engine::Text* widget;
        Text4 text = {};
    };

    void Relabel(std::initializer_list<Label> labels) const;
    /// Clears a row of labels, such as the lines of a list.
    void Clear(std::span<engine::Text* const> widgets) const;
};
