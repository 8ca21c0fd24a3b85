#pragma once

#include "core/Gdb.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "quest/LogCodes.h"

#include <array>

namespace engine {
class Text;
}

/// The log tab, and the history of the last twenty quests that it shows.
/// Reading matters: a story switch that a quest raised takes effect only once its row has been in view.
class Panel03Controller : public engine::Single<Panel03Controller>
{
public:
    /// Makes room for a new quest in entry 1: every log moves one entry back, and the oldest is lost.
    void RirekiWriteInitialize();
    static bool LatestLogNames(int storySwitch);
    /// Whether a paging button would go that many entries on, whether the jumps and the equipment button could act at
    /// all, and whether there is any log to show: for the look of the tab.
    static bool CanTurnPage(int entries);
    static bool CanReadShownLog();
    static bool AnyQuestMade();
    /// Whether the jump buttons would find a row to go to.
    static bool CanGoToPreviousFloor();
    static bool CanGoToNextFloor();
    static bool CanGoToResults();

    /// Shows the latest log from its first row, as the tab opens.
    void OpenLatest();
    void Update() override;

    void RirekiNumberDecrement() { TurnPage(-1); }
    void RirekiNumberIncrement() { TurnPage(1); }
    void Goto_Bouken_Kaisou_Herasu();
    void Goto_Bouken_Kaisou_Fuyasu();
    void Goto_BoukenResults();
    void OnClickSoubiDisplayButton();
    void OnClickBoukenEndPanelP03();

    // The side panel, which tells of the list's top row
    engine::Text* textKirokuName = nullptr;
    engine::Text* textKirokuDanjonName = nullptr;
    engine::Text* texKirokuLv = nullptr;
    engine::Text* texKirokuExp = nullptr;
    engine::Text* texKirokuLvUP = nullptr;
    engine::Text* texKirokuHP = nullptr;
    engine::Text* texKirokuATK = nullptr;
    engine::Text* texKirokuDEF = nullptr;
    engine::Text* texKirokuSPD = nullptr;
    engine::Text* texKirokuJUMP = nullptr;
    engine::Text* texKirokuLUCK = nullptr;
    engine::Text* textAtamaSoubi = nullptr;
    engine::Text* textKaradaSoubi = nullptr;
    engine::Text* textMaeashiSoubi = nullptr;
    engine::Text* textUshiroashiSoubi = nullptr;
    engine::Text* textDougu1Soubi = nullptr;
    engine::Text* textDougu2Soubi = nullptr;
    engine::Node* panelRirekiSoubi = nullptr;
    engine::Node* imageKelpoWalk = nullptr;
    engine::Node* imageKelpoDown = nullptr;
    engine::Image* imagePanelStatus = nullptr;
    engine::Image* imagePanelDanjon = nullptr;

    std::array<engine::Sprite, LastIcon + 1> boukenIcon;

    // The hint to swipe
    engine::Node* goPanelSwipe = nullptr;
    engine::Image* imagePanelSwipe = nullptr;
    engine::Text* textPanelSwipe = nullptr;
    bool fRunCor = false; // its fade has begun in this run

private:
    // Panel03Controller.cpp
    void ShowFromFirstRow();
    void writeBoukenKiroku();
    void FollowTopRow(int row);
    void TurnPage(int entries);
    void JumpToRow(int from, int step, bool stopsAtFloors);
    /// The row that a jump would go to, or 0 where it refuses.
    static int JumpTarget(int from, int step, bool stopsAtFloors);
    void SetSwipeAlpha(float alpha);
    engine::Routine Cor_FadeSwipePanel();

    // Panel03Controller_SidePanel.cpp
    void UpdateRirekiDisplay();
    void UpdateBoukenNashiRireki();
    void UpdateRirekiTitle();
    void UpdateRirekiDanjonName();
    void UpdateRirekiKelpoStatus();
    void UpdateRirekiSoubi();
    void ShowHealth(const Gdb::MyStatus& status);

    /// A row of the shown log; the empty row 0 for one that it does not have.
    static const Gdb::BoukenData& ShownRow(int row);
};
