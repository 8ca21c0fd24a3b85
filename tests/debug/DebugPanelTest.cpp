/*
 * Drives the debug panel through a running game by tapping its buttons, then checks the player's
 * data, the texts on screen and which panels are active. The fixture brings the game home before
 * each test. Story jumps and stat changes go through Press, which closes the panel again, while
 * the replay and ending tests leave it unclosed because the scene they ask for takes over.
 */
#include "BuildSettings.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "debug/DebugController.h"
#include "minigame/RhythmFixture.h"
#include "minigame/TonutoGame_enemyController.h"
#include "support/Actions.h"

#include <gmock/gmock.h>

namespace {

class DebugPanel : public testing::Test
{
protected:
    DebugPanel() { game.EnterHome(); }

    void Press(std::initializer_list<std::string> buttons)
    {
        // Opened by a direct call, so the tests that press buttons do not depend on the build
        // showing OpenDebug.
        DebugController::Ins().ShowDebugPanel();
        game.Step();
        for (const std::string& button : buttons)
            actions::ScrollAndTap(game, button);
        game.Tap("CloseDebug");
    }

    static int Held(int itemId) { return Gfun::Ins().Check_HaveItemNum(itemId, false); }

    Game game;
};

TEST_F(DebugPanel, IsOfferedOnlyByABuildThatAsksForIt)
{
    EXPECT_EQ(game.IsShown("OpenDebug"), settings::OffersDebugPanel);
    EXPECT_FALSE(game.IsShown("DebugPanel"));
}

TEST_F(DebugPanel, EachStoryJumpLeavesAGameThatCanBePlayedOn)
{
    Press({"Skip opening"});
    // Each pass clears one destination and departs for the next, so the loop stops one short: its
    // last departure, to cleared + 1, is for StaircaseOfLight itself. The restart in between
    // checks that the jump outlasts a reload.
    for (int cleared = Cave; cleared < StaircaseOfLight; ++cleared) {
        Press({"Clear " + std::to_string(cleared)});
        game.Restart();
        actions::ChooseDestination(game, cleared + 1, 1);
        actions::Depart(game);
        actions::WelcomeBack(game);
        EXPECT_EQ(Gfun::Ins().pd.boukenKiroku[cleared + 1].boukenNum, 1);
        // Grandpa would have something to say about what was found.
        std::ranges::replace(Gfun::Ins().pd.gameSwitch, SwitchRaised, SwitchOn);
        std::ranges::replace(Gfun::Ins().pd.gameSwitch, SwitchPending, SwitchOn);
    }
    EXPECT_EQ(Held(ItemGoldKey), 1);
    EXPECT_EQ(Held(ItemRedGem) + Held(ItemPurpleGem) + Held(ItemRainbowJewel), 0);

    Press({"Reset the story"});
    EXPECT_EQ(std::ranges::count(Gfun::Ins().pd.fOpenDanjon, true), 1);
    EXPECT_EQ(Gfun::Ins().pd.gameSwitch[SwChami], SwitchOff);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(DebugPanel, ChangesStayWithinBoundsAndShowOnTheQuestTab)
{
    game.Tap("QuestTab");
    // Each minus comes before its plus to test the lower bound: from level 1, an unchecked minus
    // would give 0 and the plus 1, not the 2 expected below.
    Press({"Level -", "Level +", "Claws bonus -", "Claws bonus +", "Item -", "Give item", "Synthesis kit"});
    EXPECT_TRUE(game.Shows("Lv  : 2"));
    EXPECT_TRUE(game.Shows("Exp : 10"));
    EXPECT_TRUE(game.Shows("Skin Claws[+1]"));
    EXPECT_EQ(Held(ItemSkinCap), 6);

    // Both values start at their upper limit, so one more plus would pass level 99 or point Give
    // item at ItemTableSize, one past the last index.
    Gfun::Ins().pd.KelpoStatus.lv = MaxKelpoLevel;
    DebugController::Ins().targetItemId = ItemTableSize - 1;
    Press({"Level +", "Item +", "Give item"});
    EXPECT_TRUE(game.Shows("Lv  : 99"));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(DebugPanel, AReplayEndsTheRhythmGameAndTakesItsRatsAway)
{
    for (const char* replay : {"First scenes", "Normal ending"}) {
        SCOPED_TRACE(replay);
        BeginRhythmGame(game, std::chrono::minutes(30));
        const TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
        game.Step(150);
        // Without rats here, finding none after the replay would prove nothing.
        ASSERT_FALSE(rhythm.gamePanel->FindWithTag(TonutoGame_enemyController::Tag).empty());
        DebugController::Ins().ShowDebugPanel();
        game.Step();
        actions::ScrollAndTap(game, replay);
        game.WaitForFade();
        // As many frames as brought rats before, so a game still running would show itself.
        game.Step(150);
        EXPECT_FALSE(rhythm.isGaming);
        EXPECT_THAT(rhythm.gamePanel->FindWithTag(TonutoGame_enemyController::Tag), testing::IsEmpty());
        game.Kill();
        game.Start();
        game.EnterHome();
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// Left running, the first roll would end just as the title's start button takes the player home, and leave him there
// in the title's phase.
TEST_F(DebugPanel, AnEndingAskedForDuringAnEndingTakesItsPlace)
{
    const auto askForTheEnding = [&] {
        DebugController::Ins().ShowDebugPanel();
        game.Step();
        actions::ScrollAndTap(game, "Normal ending");
    };
    Pd& pd = Gfun::Ins().pd;
    pd.scenarioStatus[OpeningScenes.first] = ScenarioShown;
    askForTheEnding();
    game.WaitForFade();
    // Lets the first ending get under way before the second is asked for.
    game.Run(0.5f);
    askForTheEnding();

    game.RunUntil([&] { return game.CanTap("StartButton"); }, 400);
    game.Tap("StartButton");
    // Time enough at home for a leftover roll to end and change the phase.
    game.Run(30);
    const Gobj& scene = Gobj::Ins();
    EXPECT_EQ(pd.NowPhase, MainPhase);
    EXPECT_TRUE(scene.panelMainPhase->IsActive());
    EXPECT_FALSE(scene.panelStartPhase->IsActive());
    EXPECT_FALSE(scene.panelEndingPhase->IsActive());

    // So closing saves the game at home.
    game.Restart();
    EXPECT_EQ(Gfun::Ins().pd.NowPhase, MainPhase);
    EXPECT_TRUE(Gobj::Ins().panelMainPhase->IsActive());
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

} // namespace
