#pragma once

#include "core/Gdb.h"
#include "engine/Clock.h"
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Node;
class ScrollView;
class Text;
} // namespace engine

/// The quest tab: equipment, destination, departure, the countdown and the cat's return.
/// A quest is decided at its departure; the countdown only says when the player may see how it went.
class Panel02Controller : public engine::Single<Panel02Controller>
{
public:
    static constexpr int PickerRowCount = takeOffRow + 1;
    static constexpr int StatusLineCount = 9;

    // Departure (Panel02Controller_Departure.cpp)

    void PressBoukenButton();
    void OnClickBoukenStartWarningYes();
    void OnClickBoukenStartWarningNo();
    void InitBoukenStart();
    static engine::TimeSpan Calc_BoukenTime(int danjonNumber, int kaisou);

    // The wait and the return (Panel02Controller_Quest.cpp)

    void Update() override;
    /// No quest lasts longer than its own length from now, whatever the clock did since the departure: an end further
    /// ahead is brought to now plus that length. True when the end moved.
    static bool BringEndWithinQuest();
    void Update_BoukenchuPanel();
    void Update_BoukenBackPanel();
    /// Shows the overlays that belong to the shown tab and the quest's state, and hides the others.
    static void ShowOverlays();
    /// The tap on the cat who is back: hands over what the quest made of him, and his finds.
    void OnClickBoukenEndPanel();
    /// Ends the wait at once, for Grandpa's nap and puzzle.
    void OnClick_HayakuKaeru();
    void OnClick_ShowRewardButton();
    void OnClick_RewardWarningYes();
    void OnClick_RewardWarningNo();
    static std::string Get_TimeSpanString(engine::TimeSpan timeSpan);

    // Equipment and status (Panel02Controller_Equipment.cpp)

    void PressAtamaSoubi() { OpenSoubiWindow(SlotAtama); }
    void PressKaradaSoubi() { OpenSoubiWindow(SlotKarada); }
    void PressMaeashiSoubi() { OpenSoubiWindow(SlotMaeashi); }
    void PressUshiroashiSoubi() { OpenSoubiWindow(SlotUshiroashi); }
    void PressDougu1Soubi() { OpenSoubiWindow(SlotDougu1); }
    void PressDougu2Soubi() { OpenSoubiWindow(SlotDougu2); }
    void OnClickItem(int row);
    void PressSoubiButton();
    /// Whether the equip button would act: a worn item to take off or a listed one to wear is chosen.
    static bool CanPressSoubiButton();
    void PressCancelButton();
    void SoubiUpdate();
    /// Works the cat's status out anew from level and equipment, and shows it.
    void StatusUpdate();

    // The destination (Panel02Controller_Destination.cpp)

    void PressDanjonSelectStartButton();
    void OnClickDanjon1Image() { OnClickDanjonImage(Cave); }
    void OnClickDanjon2Image() { OnClickDanjonImage(SeasideHideout); }
    void OnClickDanjon3Image() { OnClickDanjonImage(CastleWithFog); }
    void OnClickDanjon4Image() { OnClickDanjonImage(FortressOfFire); }
    void OnClickDanjon5Image() { OnClickDanjonImage(FloatingWindIsland); }
    void OnClickDanjon6Image() { OnClickDanjonImage(SteelFort); }
    void OnClickDanjon7Image() { OnClickDanjonImage(DragonMountain); }
    void OnClickDanjon8Image() { OnClickDanjonImage(Lighthouse); }
    void OnClickDanjonUra1Image() { OnClickDanjonImage(RoadOfDarkness); }
    void OnClickDanjonUra2Image() { OnClickDanjonImage(StaircaseOfLight); }
    void PressKaisouUp();
    void PressKaisouDown();
    void PressDanjonKetteiButton();
    void PressDanjonCancelButton();

    // The tab
    std::array<engine::Text*, SlotDougu2 + 1> textSoubiItemName{};
    std::array<engine::Text*, StatusLineCount> textStatusDisp{};
    engine::Text* Text_Kettei_Ikisaki = nullptr;
    engine::Text* Text_Kettei_BoukenTime = nullptr;
    engine::Image* Image_SelectDanjonIcon = nullptr;
    engine::Image* imageChami = nullptr; // in the departure question

    // The equipment picker; rows 1 to MaxItemRows show the belongings and takeOffRow what is worn
    engine::Node* panelToumei02 = nullptr;
    engine::Text* TextItemSetsumei = nullptr;
    engine::Text* textSoubiSelectTitle = nullptr;
    engine::Text* textSoubiSelectButton = nullptr;
    engine::ScrollView* ItemList = nullptr;
    std::array<engine::Node*, PickerRowCount> panelDispItem{};
    std::array<engine::Text*, PickerRowCount> dispItemName{};
    std::array<engine::Image*, PickerRowCount> highlightItem{};
    int NowSoubiPos = SlotAtama;

    // The destination window
    engine::Node* PanelSelectDanjon = nullptr;
    engine::Text* Text_Select_DanjonName = nullptr;
    engine::Text* Text_Select_MokuhyouKaisou = nullptr;
    engine::Text* Text_Select_BoukenTime = nullptr;
    std::array<engine::Image*, DanjonCount + 1> Image_Danjon{};
    std::array<engine::Node*, DanjonCount + 1> goHardClearMark{};
    engine::Node* KaisouUpButton = nullptr;
    engine::Node* KaisouDownButton = nullptr;
    int keepSelectDanjonNumber = 0;
    int keepSelectMokuhyouKaisou = 0;

    /// What covers a tab while the cat is away or has just come back.
    struct Overlay
    {
        engine::Text* textBoukenIkisaki = nullptr;
        engine::Text* textBoukenchu = nullptr;
        engine::Text* textKikanmade = nullptr;
        engine::Text* textBoukenNokoriTime = nullptr;
        engine::Node* spriteKelpoRun = nullptr;
        engine::Node* spriteChamiRun = nullptr;
        engine::Node* imageKelpoBoukenEnd = nullptr;
        engine::Node* imageChamiBoukenEnd = nullptr;
    };
    std::array<Overlay, 2> overlays; // this tab's, and its twin on the log tab

    // The offer of a rewarded advertisement
    engine::Node* panelReward = nullptr;
    engine::Text* textRewardTime = nullptr;
    engine::Text* textRewardReady = nullptr;

private:
    engine::Routine SleepAndBouken();

    void ShowQuest(bool isBack);
    void ShowTimeLeft();
    void ShowRewardOffer();
    engine::Routine Cor_ShowReward();

    void OpenSoubiWindow(int slot);
    void ItemPanelSetActive();
    void DispItemNameAll();
    void ItemHighlightOneOn();
    void PressHazusuButton();
    bool TryTakeOff();
    void FinishEquipping();
    void CloseSoubiWindow();

    void OpenSelectDanjonWindow();
    void OnClickDanjonImage(int danjonNumber);
    void ChangeSelectDanjon(int DanjonNumber);
    void StepKaisou(int floors);
    void SelectTextUpdate();
    void HighlightDanjonIcon(int select);
    void UpdateTextDanjonName();
    void UpdateTextMokuhyouKaisou();
    void CheckKaisouUpDownButton();
    void SaveKeepSelect();
    void LoadKeepSelect();
    void UpdateTextIkisaki();
    void UpdatePrevMokuhyouKaisou();
    void UpdateSelectDanjonIcon();
    void CloseSelectDanjonWindow();
};
