/*
 * Plays the queued story scenes one after another as a chain of coroutines. CheckScenario picks a
 * scene and ShowScenario sets it up; fade-in, talk and fade-out then follow, and the fade-out
 * calls CheckScenario again until nothing is queued. TalkSkip comes in from the player's taps
 * between the waits of these routines and reaches them only through isTalking, isSkipping and
 * nextStatus.
 */
#include "story/ScenarioController.h"

#include "core/BgmController.h"
#include "core/BlackFade.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "core/TalkTextGenerator.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "home/LocalizeController.h"

namespace {

constexpr float TickSeconds = 0.1f;
// With ticks of 0.1 seconds, the mark turns on or off every half second.
constexpr int TicksPerBlink = 5;

/// A character says more in Japanese and Chinese, so it is given more time.
float SecondsPerCharacter(const Pd& pd)
{
    // With a TalkWait of 0.3, Japanese and Chinese get 0.2 seconds per character and the other
    // languages 0.1.
    return pd.TalkWait / (pd.useLanguage == "ja" || pd.useLanguage == "zh" ? 1.5f : 3.0f);
}

void PlayIfAny(int seNum)
{
    if (seNum != SeNone)
        SeController::Ins().Se_Play(seNum);
}

engine::Routine Fade(Towards towards, float seconds)
{
    engine::Image& black = *Gobj::Ins().panelBlack;
    // The panel starts from the opposite end of the fade, and is coloured before it is enabled so
    // that its last colour does not flash up.
    black.SetColor(towards == Towards::Black ? engine::Clear : engine::Black);
    black.enabled = true;
    co_await FadeBlackPanel(towards, seconds);
    black.enabled = false;
}

} // namespace

// Starts at most one scene per call. If scenes 7 and 3 are queued, 3 is played, and its FadeOut
// calls here again to find 7. The ending and the way home are reached only when no scene is left.
void ScenarioController::CheckScenario()
{
    Gfun& game = Gfun::Ins();
    for (int scene = 1; scene < ScenarioTableSize; ++scene) {
        if (game.pd.scenarioStatus[scene] == ScenarioQueued) {
            // Marked before it plays; otherwise the call at the end of the scene would find the
            // same scene again and repeat it without end.
            game.pd.scenarioStatus[scene] = ScenarioShown;
            return ShowScenario(scene);
        }
    }

    if (game.pd.endingFlag == EndingNormal || game.pd.endingFlag == EndingTrue)
        return game.GotoEndingPhase();
    StartRoutine(game.SaveGameDataSoon());
    game.pd.mainActivePanel = TabHouse;
    game.GotoMainPhase();
}

void ScenarioController::ShowScenario(int scenarioNum)
{
    const Gdb::ScenarioData& scene = scenarioData[scenarioNum];
    // The mark is still up or blinking from the scene before, as WaitForTap does not hide it.
    textNext->SetActive(false);
    // The tap that ended the last scene left this set, and Type would show the new text whole at
    // once.
    isSkipping = false;
    isTalking = false;
    nextStatus = NextTyping;
    nextCnt = 0;
    // A scene without a tune of its own lets the current one play on, which carries the music
    // through a chapter.
    if (scene.bgm != BgmNone) {
        BgmController::Ins().Bgm_Off();
        BgmController::Ins().Bgm_Play(scene.bgm);
    }
    imageShowPicture->sprite = scenarioSprite[scene.pic];
    textShowString->SetText("");
    StartRoutine(FadeIn(scenarioNum));
}

engine::Routine ScenarioController::FadeIn(int scenarioNum)
{
    const Gdb::ScenarioData& scene = scenarioData[scenarioNum];
    co_await Fade(Towards::Clear, scene.fadeIn);
    PlayIfAny(scene.se);
    // Taps count from here until the end of Talk, so those made during either fade are ignored.
    isTalking = true;
    StartRoutine(Talk(scenarioNum));
}

engine::Routine ScenarioController::Talk(int scenarioNum)
{
    // The language is read once per scene: a change during the typing alters the pace but not the
    // text. An empty text skips the typing and still waits for a tap.
    const std::string text(localizeScenario[LocalizeController::Ins().LanguageID][scenarioNum]);
    co_await Type(text);
    co_await WaitForTap();
    isTalking = false;
    PlayIfAny(scenarioData[scenarioNum].se2);
    StartRoutine(FadeOut(scenarioNum));
}

engine::Routine ScenarioController::Type(std::string text)
{
    // Counted in characters, not bytes: ケルポ takes three steps, though it is nine bytes long in
    // UTF-8.
    const int length = static_cast<int>(engine::Utf8::Length(text));
    for (int index = 0; index < length && !isSkipping; ++index) {
        textShowString->SetText(TalkTextGenerator::Ins().GenerateTalkText(text, index));
        co_await engine::WaitForSeconds(SecondsPerCharacter(Gfun::Ins().pd));
    }
    // Shows the rest after a skip. A tap is noticed when the current character's wait is over, and
    // is then used up so that it does not count twice.
    textShowString->SetText(text);
    isSkipping = false;
}

engine::Routine ScenarioController::WaitForTap()
{
    // From here a tap means going on. Before this, TalkSkip can only hurry the typing, so a text
    // is not passed over before it has been shown whole.
    nextStatus = NextReady;
    textNext->SetActive(true);
    // The status is looked at once per tick, so the scene ends up to 0.1 seconds after the tap.
    while (nextStatus < NextGoOn) {
        co_await engine::WaitForSeconds(TickSeconds);
        nextCnt = (nextCnt + 1) % TicksPerBlink;
        if (nextCnt == 0)
            textNext->SetActive(!textNext->IsActive());
    }
    nextStatus = NextTyping;
}

engine::Routine ScenarioController::FadeOut(int scenarioNum)
{
    const Gdb::ScenarioData& scene = scenarioData[scenarioNum];
    co_await Fade(Towards::Black, scene.fadeOut);
    // Set before CheckScenario, so the switch is already on when that call starts the save or the
    // next scene.
    if (scene.gameSw != SwNone)
        Gfun::Ins().pd.gameSwitch[scene.gameSw] = SwitchOn;
    CheckScenario();
}

// One tap does one thing: during the typing it sets isSkipping, and on a whole text it also moves
// nextStatus to NextGoOn, which ends WaitForTap.
void ScenarioController::TalkSkip()
{
    if (!isTalking)
        return;
    isSkipping = true;
    if (nextStatus == NextReady)
        nextStatus = NextGoOn;
}
