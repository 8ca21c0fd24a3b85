/*
 * Moves the story forward, resets it and replays scenes by writing straight into the shared state
 * `pd`. A table lists what each chapter leaves behind, and SkipChapter applies one row of it; the
 * jumps to a later dungeon apply the rows before it in order. Replays hide the panel, then queue
 * scenes or set the ending flag before they switch the phase.
 */
#include "debug/DebugController.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/LocalizeController.h"
#include "home/Panel02Controller.h"
#include "services/AppReview.h"

namespace {

constexpr int QuestsPerChapter = 5;

// Rows fill these fields by position, so an empty list must stand in for one that is skipped, as
// in the row that takes the rainbow jewel but gives nothing.
struct Chapter
{
    SceneRange scenes;
    std::vector<int> switches;
    std::vector<int> given;
    std::vector<int> taken;
};

// The index is the chapter number, so rows must stay in story order: row 0 is the opening, and row
// 1 covers scenes 5 to 11.
const Chapter Chapters[] = {
    {OpeningScenes},
    {{5, 11}, {SwRageRat, SwChami}, {ItemRedGem}},
    {{12, 14}, {SwOrangeGem}, {ItemOrangeGem}},
    {{15, 17}, {SwFog, SwYellowGem}, {ItemHeadLight, ItemYellowGem}},
    {{18, 20}, {SwGreenGem}, {ItemSilverKey, ItemGreenGem}},
    {{21, 23}, {SwBlueGem}, {ItemBlueGem}},
    {{24, 26}, {SwIndigoGem}, {ItemGoldKey, ItemIndigoGem}},
    {{27, 33},
     {SwPurpleGem, SwPieces, SwPieceOfWater, SwPieceOfFire},
     {ItemPurpleGem, ItemRainbowJewel},
     {ItemRedGem, ItemOrangeGem, ItemYellowGem, ItemGreenGem, ItemBlueGem, ItemIndigoGem, ItemPurpleGem}},
    {{34, 42}, {SwAltar, SwNormalEnding, SwRageRatRematch, SwDevilneMet}, {}, {ItemRainbowJewel}},
    {{43, 46}, {SwDevilne}},
};

void Toggle(engine::Node& node)
{
    node.SetActive(!node.IsActive());
}

void PlayScenes(SceneRange scenes)
{
    Gobj::Ins().panelDebug->SetActive(false);
    Gfun::Ins().pd.QueueScenes(scenes);
    Gfun::Ins().GotoScenarioPhase();
}

void PlayEnding(int ending)
{
    Gobj::Ins().panelDebug->SetActive(false);
    Gfun::Ins().pd.endingFlag = ending;
    Gfun::Ins().GotoEndingPhase();
}

} // namespace

void DebugController::Update()
{
    Gobj::Ins().textDebug->SetText("LanguageID = " + std::to_string(LocalizeController::Ins().LanguageID) +
                                   "\nLanguage = " + Gfun::Ins().pd.useLanguage);
}

void DebugController::ShowDebugPanel()
{
    const Pd& pd = Gfun::Ins().pd;
    // Tested before the toggle, so this runs only when the panel is about to close over the quest
    // tab.
    if (Gobj::Ins().panelDebug->IsActive() && pd.NowPhase == MainPhase && pd.mainActivePanel == TabQuest) {
        Panel02Controller::Ins().SoubiUpdate();
        Panel02Controller::Ins().StatusUpdate();
    }
    Toggle(*Gobj::Ins().panelDebug);
}

void DebugController::ShowDebugText()
{
    Toggle(*Gobj::Ins().objTextDebug);
}

void DebugController::Review()
{
    StartRoutine(AppReview::Request());
}

void DebugController::SkipChapter(int chapter)
{
    Gfun& game = Gfun::Ins();
    Pd& pd = game.pd;
    const auto& [scenes, switches, given, taken] = Chapters[chapter];
    // Both ends count: chapter 2 marks scenes 12, 13 and 14.
    for (int scene = scenes.first; scene <= scenes.last; ++scene)
        pd.scenarioStatus[scene] = ScenarioShown;
    for (const int sw : switches)
        pd.gameSwitch[sw] = SwitchOn;
    for (const int itemId : given)
        game.GetItemAtItemId(itemId, 0);
    // Taking comes after giving because chapter 7 also takes the purple gem that it has just
    // given.
    for (const int itemId : taken)
        game.LostItemAtItemId(itemId, MaxStack, false);
    // The opening clears no dungeon. Chapter 3 records five quests for dungeon 3 and opens dungeon
    // 4.
    if (chapter >= Cave) {
        pd.boukenKiroku[chapter].boukenNum = QuestsPerChapter;
        pd.fOpenDanjon[chapter + 1] = true;
    }
}

void DebugController::Goto_Danjon8_Kaihou()
{
    // Lighthouse itself is not skipped; the row before it opens it.
    for (int chapter = 0; chapter < Lighthouse; ++chapter)
        SkipChapter(chapter);
}

void DebugController::Goto_Danjon10_Kaihou()
{
    for (int chapter = 0; chapter < StaircaseOfLight; ++chapter)
        SkipChapter(chapter);
}

void DebugController::ResetGameStatus()
{
    Pd& pd = Gfun::Ins().pd;
    // Entry 0 of both tables keeps its value, and items already held stay.
    std::fill(pd.scenarioStatus.begin() + 1, pd.scenarioStatus.end(), ScenarioNone);
    std::fill(pd.gameSwitch.begin() + 1, pd.gameSwitch.end(), SwitchOff);
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon) {
        pd.boukenKiroku[danjon].boukenNum = 0;
        pd.fOpenDanjon[danjon] = danjon == Cave;
    }
}

void DebugController::ShowScenario()
{
    // Leaves out the opening's last scene.
    PlayScenes({OpeningScenes.first, OpeningScenes.last - 1});
}

void DebugController::ShowScenario_All()
{
    PlayScenes({OpeningScenes.first, TrueEndingScenes.last});
}

void DebugController::ShowNormalEnding()
{
    PlayEnding(EndingNormal);
}

void DebugController::ShowTrueEnding()
{
    PlayEnding(EndingTrue);
}
