/*
 * Plays all story scenes and the endings, and takes a picture of each scene and of chosen slides.
 * Progress is found by polling the game's state rather than by counting frames, so a change in the
 * timing of a fade needs no change here.
 */
#include "core/Gfun.h"
#include "engine/Text.h"
#include "screens/Screens.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"

namespace {

std::string TwoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

TEST_P(Screens, Story)
{
    game.EnterHome();
    Gfun::Ins().pd.QueueScenes({OpeningScenes.first, TrueEndingScenes.last});
    Gfun::Ins().GotoScenarioPhase();
    for (int scene = OpeningScenes.first; scene <= TrueEndingScenes.last; ++scene) {
        // Being marked as shown is not enough: the panel must also take taps, or the tap below
        // would be lost.
        game.RunUntil(
            [&] { return Gfun::Ins().pd.scenarioStatus[scene] == ScenarioShown && game.CanTap("ScenarioPhase"); });
        game.Tap("ScenarioPhase");
        game.RunUntil([&] { return game.IsShown("StoryNext"); });
        EXPECT_NE(game.TextOf("StoryText"), "") << scene;
        Look("story_" + TwoDigits(scene));
        game.Tap("ScenarioPhase");
    }
}

TEST_P(Screens, Endings)
{
    EndingController& ending = EndingController::Ins();
    const auto lookAt = [&](int slide, const std::string& name) {
        game.RunUntil(
            [&] {
                // Full opacity means the fade is over, and the sprite tells this slide from its
                // neighbours.
                return ending.imageEnding->GetColor().a == 1 &&
                       ending.imageEnding->sprite ==
                           ScenarioController::Ins().scenarioSprite[ending.intImageNum[slide]];
            },
            200);
        Look(name);
    };
    const auto replay = [&](void (EndingController::*begin)()) {
        // An ending can be started only from the title, so this also waits for the one before to
        // finish.
        game.RunUntil([&] { return game.CanTap("StartButton"); }, 60);
        (ending.*begin)();
        game.WaitForFade();
    };

    game.EnterHome();
    Gfun::Ins().GotoStartPhase();
    replay(&EndingController::Replay_Normal_Ending);
    for (int slide = 1; slide <= EndingController::SlideCount; ++slide)
        lookAt(slide, "ending_" + TwoDigits(slide));
    // Of the other two endings only the last slide is looked at.
    replay(&EndingController::Replay_True_Ending);
    lookAt(EndingController::SlideCount, "ending_true");
    replay(&EndingController::Replay_MuzuiTrue_Ending);
    lookAt(EndingController::SlideCount, "ending_true_hard");
}
