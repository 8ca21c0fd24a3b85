#pragma once

#include "core/GameCodes.h"
#include "core/Gdb.h"
#include "core/ItemCodes.h"
#include "core/Text4.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "home/Recipes.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

/// The house tab: Grandpa's talks and events, his workbench, the belongings and the records.
/// Whatever it opens holds the home screen's lock, Gdb::isEventing, until it closes.
class Panel01Controller : public engine::Single<Panel01Controller>
{
public:
    static constexpr int RecipeCount = std::size(Recipes) - 1;
    static constexpr int MaxIngredients = Recipe::MaxIngredients;
    static constexpr int ItemRowCount = 32;    // rows 1 to MaxItemRows, and a hidden one at each end
    static constexpr float HighlightDrop = 12; // from the picked recipe row to the pivot of its highlight

    // The values of nextStatus.
    static constexpr int LineTyping = 0;
    static constexpr int LineWaiting = 1;
    static constexpr int LineTapped = 2;

    // The values of intTalk_Yes_No.
    static constexpr int AnswerNone = 0;
    static constexpr int AnswerYes = 1;
    static constexpr int AnswerNo = 2;

    // The talk button (Panel01Controller_TalkChoice.cpp)

    void OnClick_TalkMenu();
    void TalkStart();

    // Telling a talk (Panel01Controller_Talk.cpp)

    /// Does nothing for a number without lines.
    void Call_TonuTalk(int talkNum);
    /// Tells one line that is not in the talk table.
    void Call_TonuTalkOnlyOne(std::string message);
    /// The tap on the talk box: shows the line whole, or goes on from a whole one.
    void TalkSkip();
    /// Releases the lock, and with withSave saves once the running handler has finished.
    void Event_Flag_OFF(bool withSave);

    // Grandpa's pastimes while the cat is away (Panel01Controller_Events.cpp)

    void OnClick_Monoomoi_Button();
    void OnClick_Puzzle_Button();
    void Talk_Yes();
    void Talk_No();

    // Crafting (Panel01Controller_Crafting.cpp)

    void OnClick_ZairyouWatasuMenu();
    /// The pressed row's name, "Text_Item1" to "Text_Item10", says which recipe it is.
    void OnClickZairyoItemList(const engine::Node& pressed);
    void OnClickDouguMake();
    void OnClick_CloseZairyoWatasuMenu(bool se);
    /// Says that a category of the belongings has no room for what would be made.
    static void WarnCategoryFull(int sid);

    // The belongings, the way back to the title and the review (Panel01Controller_Belongings.cpp)

    void OnClick_MochimonoKakuninMenu();
    void OnClick_CloseMochimonoKakuninMenu();
    void OnClickItemMenu(int sid, bool se);
    void OnClickItemMenu01(bool se) { OnClickItemMenu(SidAtama, se); }
    void OnClickItemMenu02(bool se) { OnClickItemMenu(SidKarada, se); }
    void OnClickItemMenu03(bool se) { OnClickItemMenu(SidMaeashi, se); }
    void OnClickItemMenu04(bool se) { OnClickItemMenu(SidUshiroashi, se); }
    void OnClickItemMenu05(bool se) { OnClickItemMenu(SidDougu, se); }
    void OnClickItemMenu06(bool se) { OnClickItemMenu(SidZairyo, se); }
    void OnClickItemMenu07(bool se) { OnClickItemMenu(SidKichouhin, se); }
    void OnClickItem(int row);
    void OnClickSoubi1() { OnClickItem(equippedRow); }
    void OnClickSoubi2() { OnClickItem(secondToolRow); }
    /// The item of the row that Gdb::NowSelectSID and Gdb::NowSelectItemNo name.
    static const Gdb::ItemData& SelectedItem();

    void OnClick_GotoTitle();
    void Warning_GotoTitle_Yes();
    void Warning_GotoTitle_No();
    void OnClick_ReviewButton();

    // The records (Panel01Controller_Records.cpp)

    void OnClick_KirokuWoMiruMenu();
    void OnClick_CloseKirokuMiruMenu();
    /// The clicked icon's name, "Image_All" or "Image_Danjon1" to "Image_Danjon10", says which page it is.
    void OnClickKirokuMenuIcon(const engine::Node& clicked);

    // The room and its menu, shown and sized by the tab bar
    engine::Node* panelTonutoMenu = nullptr;
    engine::Node* tonu1_hanasu = nullptr;
    engine::Node* tonu2_zairyo = nullptr;
    engine::Node* tonu3_kyouka = nullptr;
    engine::Node* tonu4_mochimono = nullptr;
    engine::Node* tonu5_ruiseki = nullptr;
    engine::Node* tonu6_puzzle = nullptr;
    engine::Node* tonu7_monoomoi = nullptr;
    engine::Node* tonu8_gotoTitle = nullptr;
    engine::Node* tonu9_review = nullptr;
    engine::Image* imageChami = nullptr;
    engine::Node* goKaminoKoe = nullptr;

    // The talk
    engine::Text* textTalk = nullptr;
    engine::Node* textNext = nullptr;
    engine::Node* panelTalk_Yes_No = nullptr;
    engine::Text* textTalk_Yse_No = nullptr;
    std::string tonuMessage;
    int tonuSeNum = 0;
    int currentIndex = 0; // characters revealed
    bool isSkipping = false;
    bool isTalkAutoSkip = false;
    bool isTalking = false; // a talk or a question is under way
    int nowTonuTalkNum = 0; // 0 for a line from outside the table
    int nowTonuTalkCnt = 0; // the line being told
    int nextStatus = LineTyping;
    int nextCnt = 0; // ticks since the next mark last changed
    int intTalk_Yes_No = AnswerNone;
    bool isStartTonutoQuest = false; // the talk leads into Grandpa's own quest
    bool isEndFadeOutIn = false;

    // Crafting; recipes and ingredients are numbered from 1
    engine::Node* panelZairyoMain = nullptr;
    std::array<engine::Text*, RecipeCount + 1> textZairyoItemList{};
    std::array<engine::Node*, RecipeCount + 1> goZairyoItemList{};
    engine::Image* imageSelectZairyoList = nullptr;
    engine::Text* textZairyouFix1 = nullptr;
    engine::Text* textZairyouFix2 = nullptr;
    engine::Text* textZairyouFix3 = nullptr;
    engine::Text* textZairyouItemName = nullptr;
    std::array<engine::Text*, MaxIngredients + 1> textZairyou{};
    engine::Node* buttonZairyoMake = nullptr;
    int nowSelectZairyoListNum = 0;
    std::array<int, RecipeCount + 1> needsZairyoKinds{};
    std::array<std::array<int, MaxIngredients + 1>, RecipeCount + 1> needsItemID{};
    std::array<std::array<int, MaxIngredients + 1>, RecipeCount + 1> needsItemCount{};
    std::array<int, RecipeCount + 1> itemIdZairyoMake{};
    std::array<int, RecipeCount + 1> sidMakeDougu{};
    std::array<int, MaxIngredients + 1> haveItemCount{};

    // The belongings
    engine::Node* Panel_ItemList = nullptr;
    engine::Node* buttonItemListClose = nullptr;
    engine::Image* imageSelectMenu01 = nullptr;
    engine::Image* imageSelectMenu02 = nullptr;
    engine::Image* imageSelectMenu03 = nullptr;
    engine::Image* imageSelectMenu04 = nullptr;
    engine::Image* imageSelectMenu05 = nullptr;
    engine::Image* imageSelectMenu06 = nullptr;
    engine::Image* imageSelectMenu07 = nullptr;
    engine::Node* itemContent = nullptr;
    std::array<engine::Node*, ItemRowCount> panelDispItem{};
    std::array<engine::Text*, ItemRowCount> dispItemName{};
    std::array<engine::Image*, ItemRowCount> highlightItem{};
    engine::Node* panelDispSoubi1 = nullptr;
    engine::Node* panelDispSoubi2 = nullptr;
    engine::Text* dispSoubi1Name = nullptr;
    engine::Text* dispSoubi2Name = nullptr;
    engine::Image* highlightSoubi1 = nullptr;
    engine::Image* highlightSoubi2 = nullptr;

    // The records
    engine::Node* Panel_Kiroku_Main = nullptr;
    engine::Node* Panel_Kiroku_Contents_All = nullptr;
    engine::Node* Panel_Kiroku_Contents_Danjon = nullptr;
    engine::Text* Text_Kiroku_All_1 = nullptr;
    engine::Text* Text_Kiroku_All_2 = nullptr;
    engine::Text* Text_Kiroku_All_3 = nullptr;
    engine::Text* Text_Kiroku_All_4 = nullptr;
    engine::Text* Text_Kiroku_All_5 = nullptr;
    engine::Text* Text_Kiroku_All_6 = nullptr;
    engine::Text* Text_Kiroku_All_7 = nullptr;
    engine::Text* Text_Kiroku_All_8 = nullptr;
    engine::Text* Text_Kiroku_All_1_SubTitle = nullptr;
    engine::Text* Text_Kiroku_All_2_SubTitle = nullptr;
    engine::Text* Text_Kiroku_All_5_SubTitle = nullptr;
    engine::Text* Text_Kiroku_All_6_SubTitle = nullptr;
    engine::Text* Text_Kiroku_All_7_SubTitle = nullptr;
    engine::Text* Text_Kiroku_All_8_SubTitle = nullptr;
    engine::Text* Text_Kiroku_Danjon_Name = nullptr;
    engine::Text* Text_Kiroku_Dan_1 = nullptr;
    engine::Text* Text_Kiroku_Dan_2 = nullptr;
    engine::Text* Text_Kiroku_Dan_3 = nullptr;
    std::array<engine::Text*, TakaraSlotCount + 1> Text_Kiroku_Takara{};
    std::array<engine::Image*, DanjonCount + 1> imageKirokuMenu{};
    engine::Image* imageKirokuClose = nullptr;
    int nowActiveKirokuPanel = 0; // 0 is the overall page, any other a dungeon's
    float selectAlpa = TabChosenAlpha;
    float noSelectAlpa = TabIdleAlpha;

private:
    /// Takes the lock for one of the house's windows. False while something else has it.
    bool TryOpenWindow();

    void TalkAtHome();
    void TalkWhileAway();
    void TalkOfOwnQuest();
    void TellAlmostBack();
    void TellComeBackSafely();

    engine::Routine Tell(int talkNum);
    void BeginTalk(int talkNum);
    bool TakeLine();
    engine::Routine AddText(bool nextTalk);
    void BeginLine();
    engine::Routine TypeLine();
    engine::Routine WaitForTap();
    engine::Routine EndTalk();
    void ReturnToMenu(bool withSave);
    void StartTonutoQuest();
    engine::Routine SaveGameData();

    bool TryStartPastime();
    engine::Routine TellEventTalk(int talkNum);
    engine::Routine Ask(Text4 question);
    void Answer(int answer, int se);
    engine::Routine Cor_Ohirune();
    engine::Routine Cor_OnboroPazzle();
    engine::Routine Cor_Monoomoi();
    engine::Routine Cor_Fade_Out_to_In();
    engine::Routine PassTheTime();
    void FinishPuzzle();

    void Init_ZairyoMakeData();
    void InitZairyoPanel();
    void ShowRecipe(int listNum);
    bool Check_ZairyoMakeDougu(int listNum);
    void ShowZairyoRightWindowContents(int ingredientCount);
    void SetRecipeWindow(bool isShown, int ingredientCount);

    void ItemPanelSetActive();
    void DispItemNameAll();
    void ItemHighlightOneOn();
    void ItemHighlightAllOff();
    void ResetItemListPos();

    void Init_KirokuWoMiruPanel();
    void Change_KirokuMenuIconColor(int num);
    void Disp_ZentaiKiroku();
    void DispFoundItems();
    void DispTonutoKiroku();
    void Disp_DanjonKiroku(int num);
};
