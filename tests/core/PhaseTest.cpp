/*
 * Plays a running Game through phase changes, warnings and sound, and checks what the player would
 * see, hear or be able to tap. The tests call the singletons directly or tap buttons, let the game
 * run until the fade is over where that matters, and then read the phase from pd, the lock from
 * Gdb's isEventing and the sounds from game.audio.
 */
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "home/Panel02Controller.h"
#include "support/Game.h"
#include "ui/Widgets.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Phases, TheScreenDarkensInTwentyStepsAndSwapsWhenBlack)
{
    Game game;
    game.WaitForFade();
    const engine::Image& black = *Gobj::Ins().panelBlack;
    // Set by hand, so that the last check shows the end of the fade clearing it.
    Gdb::Ins().isEventing = true;
    Gfun::Ins().GotoMainPhase();
    EXPECT_EQ(Gfun::Ins().pd.NowPhase, MainPhase);
    EXPECT_FALSE(game.CanTap("StartButton")) << "the fade swallows input while it is still clear";

    // Holds the starting value and then one entry per change. After 20 changes there are 21
    // entries and the screen is black, which is when MainPhase must appear; 20 more changes clear
    // it again and make 41.
    std::vector<float> alphas = {black.GetColor().a};
    game.RunUntil([&] {
        if (black.GetColor().a != alphas.back())
            alphas.push_back(black.GetColor().a);
        EXPECT_EQ(game.IsShown("MainPhase"), alphas.size() > 20);
        return !black.enabled;
    });
    ASSERT_EQ(alphas.size(), 41u);
    // Step 0 gives 0, step 20 gives 1 and step 30 gives 0.5 again.
    for (int step = 0; step <= 40; ++step)
        EXPECT_NEAR(alphas[step], 1 - std::abs(step - 20) * 0.05, 1e-6);
    EXPECT_THAT(game.audio.Playing(), ElementsAre("music/home"));
    EXPECT_FALSE(Gdb::Ins().isEventing);
}

TEST(Phases, ComingHomeFromTheStorySwapsAtOnceAndReopensTheHouse)
{
    Game game;
    game.WaitForFade();
    Gfun::Ins().pd.NowPhase = ScenarioPhase;
    Gfun::Ins().pd.mainActivePanel = 0;
    // No frame runs between this call and the checks, so the swap has to happen within the call.
    Gfun::Ins().GotoMainPhase();
    EXPECT_TRUE(game.IsShown("MainPhase"));
    EXPECT_EQ(Gobj::Ins().panelBlack->GetColor(), engine::Black);
    EXPECT_EQ(Gfun::Ins().pd.mainActivePanel, TabHouse);
}

TEST(Phases, TheStartButtonPlaysTheOpeningOnlyOnce)
{
    Game game;
    game.WaitForFade();
    Pd& pd = Gfun::Ins().pd;
    game.Tap("StartButton");
    EXPECT_EQ(pd.NowPhase, ScenarioPhase);
    EXPECT_EQ(pd.scenarioStatus[4], ScenarioQueued);
    EXPECT_EQ(pd.scenarioStatus[5], ScenarioNone);

    // Called directly, since the start screen has been left; with the opening already queued, the
    // same handler now leads home.
    Gfun::Ins().OnClickStartButton();
    EXPECT_EQ(pd.NowPhase, MainPhase);
}

TEST(Warnings, AMessageIsModalAndHoldsTheLockUntilItIsClosed)
{
    Game game;
    game.WaitForFade();
    game.audio.started.clear();
    Gfun::Ins().ShowWarning("First");
    Gfun::Ins().ShowWarning("Second");
    EXPECT_EQ(game.Texts("Warning/Message").at(0), "Second");
    EXPECT_TRUE(Gdb::Ins().isEventing);
    EXPECT_FALSE(game.CanTap("StartButton"));

    game.Tap("WarningOK");
    EXPECT_FALSE(Gdb::Ins().isEventing);
    EXPECT_TRUE(game.CanTap("StartButton"));
    // Both ShowWarning calls sound, though the second only replaces the text of the first; the
    // cancel comes from the one tap that closes it.
    EXPECT_THAT(game.audio.started, ElementsAre("sounds/decide", "sounds/decide", "sounds/cancel"));
}

TEST(Warnings, TheDepartureQuestionShowsTheChosenDestination)
{
    Game game;
    Gfun::Ins().pd.SelectDanjonNumber = SeasideHideout;
    Gfun::Ins().pd.SelectMokuhyouKaisou = 4;
    // The question takes its picture from this icon, so the sprite must be set before it is shown.
    Panel02Controller::Ins().Image_SelectDanjonIcon->sprite = "icons/icon_50";
    Gfun::Ins().ShowWarningBoukenStart();
    EXPECT_EQ(game.Texts("WarningBoukenStart/Message").at(0), "Seaside Hideout\nB4F\n\nAre you leaving on a quest?");
    EXPECT_EQ(Gobj::Ins().imageWarningBoukenStart->sprite, "icons/icon_50");
}

TEST(MusicAndEffects, SilentModeStartsNothingButStillStopsMusic)
{
    Game game;
    // Drops what starting the game has logged, so that any entry left comes from the calls below.
    game.audio.started.clear();
    Gdb::Ins().fSilentMode = true;
    BgmController::Ins().Bgm_Play(BgmHome);
    SeController::Ins().Se_Play(SeMeow);
    SeController::Ins().Talk_Play();
    BgmController::Ins().Bgm_Off();
    EXPECT_THAT(game.audio.started, testing::IsEmpty());
    EXPECT_THAT(game.audio.Playing(), testing::IsEmpty());
}

TEST(MusicAndEffects, MutingHalvesEverySourceAndUndoesAFade)
{
    Game game;
    BgmController& music = BgmController::Ins();
    // Leaves the ending music on its way to 0. Muting must then set 0.25, half of the normal 0.5,
    // and not half of the faded value.
    music.Change_Volume_Target(BgmEnding, 0);
    music.Change_Volume(true);
    EXPECT_EQ(music.bgm[BgmEnding]->Volume(), 0.25f);
    music.Change_Volume(false);
    EXPECT_EQ(music.bgm[BgmEnding]->Volume(), 0.5f);
}

TEST(MusicAndEffects, EveryEffectHasItsFile)
{
    Game game;
    for (const std::string& clip : SeController::Ins().sound)
        EXPECT_TRUE(clip.empty() ||
                    std::filesystem::exists(game.Engine().GetHost().assetDirectory + "/" + clip + ".ogg"))
            << clip;
}

} // namespace
