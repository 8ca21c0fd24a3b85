/*
 * Plays the opening, the endings and their replays through taps, up to the screen that each leads
 * to. Progress is checked after a kill and a new start, so that only what was saved counts. After
 * each test the fixture also requires that no error was logged.
 */
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "engine/Text.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"
#include "support/Actions.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Story : public testing::Test
{
protected:
    void TearDown() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    static Pd& Player() { return Gfun::Ins().pd; }

    /// What is on disk, whatever closing would add to it.
    void CutPowerAndStart()
    {
        game.Kill();
        game.Start();
        game.WaitForFade();
    }

    Game game;
};

TEST_F(Story, ANewGamePlaysTheOpeningAndLandsAtHomeSaved)
{
    game.WaitForFade();
    game.Tap("StartButton");
    game.Run(2);
    game.TapAt({540, 1500});
    game.WaitForFade();
    game.Run(0.5f);
    const engine::Text& text = *ScenarioController::Ins().textShowString;
    EXPECT_THAT(text.GetText(), testing::HasSubstr("At the foot of a</color>"));
    EXPECT_FALSE(game.IsShown("StoryNext"));

    // The first tap only completes the text and brings up the sign for the next page; leaving the
    // scene takes a second one.
    game.Tap("ScenarioPhase");
    EXPECT_EQ(text.GetText(), text.PlainText());
    EXPECT_TRUE(game.IsShown("StoryNext"));

    // The second scene has the same picture, so it cuts in with its bang.
    game.Tap("ScenarioPhase");
    // The condition is evaluated again and again until the bang, so the black panel is checked all
    // along the way and not just at the end.
    game.RunUntil([&] {
        EXPECT_FALSE(Gobj::Ins().panelBlack->enabled);
        return game.audio.Count("sounds/explosion") == 1;
    });
    actions::ReadStory(game);
    EXPECT_EQ(game.audio.Count("sounds/meow"), 1);

    CutPowerAndStart();
    EXPECT_TRUE(game.CanTap("Speak"));
    EXPECT_EQ(std::ranges::count(Player().scenarioStatus, ScenarioShown), 4);
}

TEST_F(Story, AQueuedNumberWithoutASceneIsAnEmptyPage)
{
    game.EnterHome();
    Player().QueueScenes({254, 255});
    Gfun::Ins().GotoScenarioPhase();
    game.WaitForFade();
    EXPECT_EQ(game.TextOf("ScenarioPhase"), "");
    actions::ReadStory(game);
    EXPECT_TRUE(game.CanTap("Speak"));
}

TEST_F(Story, EachEndingRunsToTheTitleUnskippedAndIsSaved)
{
    struct Case
    {
        int storySwitch;
        int level;
        const char* lastPicture;
        const char* lastWords;
        bool isTrueSeen;
        bool isMuzuiSeen;
    };
    // The order matters, as the cases share one save and the seen flags add up: the third expects
    // isMuzuiSeen because the second has set it, and the first needs both still unset.
    const Case cases[] = {
        {SwAltar, LevelFutsuu, "024", "for playing", false, false},
        {SwTrueEnding, LevelMuzui, "030", "next work.", false, true},
        {SwTrueEnding, LevelFutsuu, "029", "until the end.", true, true},
    };
    for (const Case& c : cases) {
        game.EnterHome();
        Player().GameLevel = c.level;
        // A pending switch makes the quest tab lead into the story, and the ending follows its
        // scenes.
        Player().gameSwitch[c.storySwitch] = SwitchPending;
        game.Tap("QuestTab");
        actions::ReadStory(game);
        // This tap must not skip anything: 165 seconds later the ending's music still plays and
        // its last picture is up.
        game.Tap("EndingPhase");
        game.Run(165);
        EXPECT_THAT(game.audio.Playing(), ElementsAre("music/ending"));
        EXPECT_THAT(EndingController::Ins().imageEnding->sprite, EndsWith(c.lastPicture));
        EXPECT_THAT(game.TextOf("StaffRoll"), EndsWith(c.lastWords));
        game.RunUntil([&] { return game.CanTap("StartButton"); });

        CutPowerAndStart();
        EXPECT_TRUE(game.CanTap("StartButton"));
        EXPECT_EQ(Player().endingFlag, EndingShown);
        EXPECT_EQ(Player().isShowTrueEnding, c.isTrueSeen);
        EXPECT_EQ(Player().isShowMuzuiTrueEnding, c.isMuzuiSeen);
    }
}

TEST_F(Story, AReplayCanBeSkippedAtAnyPointAndReturnsToTheSettings)
{
    game.EnterHome();
    Player().gameSwitch[SwNormalEnding] = SwitchOn;
    Player().isShowTrueEnding = Player().isShowMuzuiTrueEnding = true;
    game.Tap("SettingsTab");
    // In a gap, in a fade, and in the true ending's last fade, which runs out first.
    for (const auto& [replay, watched, longest] :
         {std::tuple{"Replay1", 1.0f, 6.0f}, {"Replay3", 4.0f, 6.0f}, {"Replay2", 170.0f, 14.0f}}) {
        game.Tap(replay);
        game.WaitForFade();
        game.Run(watched);
        // The second tap meets a skip that is already under way and must not disturb it.
        game.Tap("EndingPhase");
        game.Tap("EndingPhase");
        // The time for which the skipped ending must still last: 0 s for Replay1 and Replay3, and
        // 14 - 6 = 8 s for Replay2, whose button must then be back within the 7 allowed below.
        game.Run(longest - 6);
        EXPECT_EQ(Player().NowPhase, EndingPhase);
        game.RunUntil([&] { return game.CanTap(replay); }, 7);
        EXPECT_THAT(game.audio.Playing(), ElementsAre("music/home"));
        EXPECT_EQ(Player().endingFlag, EndingShown);
    }
}

} // namespace
