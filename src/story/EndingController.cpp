/*
 * Plays the ending as a roll of slides, each a text and a picture that fade in, hold and fade out
 * to music. The Start methods prepare the stage and run Roll, while the Replay methods set the
 * choices and then go to the ending phase. A tap sets isEndingSkip, and Pause and Fade turn it
 * into isSkipNoticed, which the rest of the roll obeys. A full roll and a skipped one both end in
 * FinishEnding but go on to different phases.
 */
#include "story/EndingController.h"

#include "core/BgmController.h"
#include "core/Gfun.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "story/ScenarioController.h"
#include "story/StoryPictures.h"

namespace {

using Slides = std::array<int, EndingController::SlideCount + 1>;

// Indices into scenarioSprite. Slides count from 1, so entry 0 is only a filler.
constexpr Slides NormalPictures = {0, StaffRollPicture, 2, 6, 8, 10, 12, 14, 16, 21, 23, NormalEndPicture};
constexpr Slides TruePictures = {0, StaffRollPicture, 2, 5, 3, 17, 18, 19, 20, 26, 28, TrueEndPicture};

constexpr engine::Color TextColor = engine::Color::FromBytes(192, 192, 192);
constexpr engine::Color OldPhoto = {1, 0.88f, 0.75f};

// Pauses count waits of a tenth of a second.
constexpr float WaitSeconds = 0.1f;
// Thirty waits are about 3 seconds. An ordinary slide thus takes some 15 seconds (3 gap, 3 in, 6
// hold, 3 out) and the last, with its longer hold and fade, some 27.
constexpr int GapWaits = 30;
constexpr int HoldWaits = 60;
constexpr int LastHoldWaits = 90;
constexpr int ClosingWaits = 60;
constexpr float FadeSeconds = 3;
constexpr float LastFadeSeconds = 12;

// The share is a part of the player's own volume: 0.5 of a volume of 0.8 gives 0.4.
void SetMusicShare(float share)
{
    BgmController::Ins().Change_Volume_Target(BgmEnding, share * Gfun::Ins().pd.bgmVolume);
}

} // namespace

void EndingController::Start_Normal_Ending()
{
    BeginRoll();
    roll = StartRoutine(Cor_Normal_Ending());
}

void EndingController::Start_True_Ending()
{
    // A replay has already chosen the variant, which the current game's level must not overwrite.
    if (!isSkipMode)
        isPlayMuzuiTrueEnding = Gfun::Ins().pd.GameLevel == LevelMuzui;
    BeginRoll();
    roll = StartRoutine(Cor_True_Ending());
}

void EndingController::Replay_Normal_Ending()
{
    Replay(EndingNormal);
}

void EndingController::Replay_True_Ending()
{
    isPlayMuzuiTrueEnding = false;
    Replay(EndingTrue);
}

void EndingController::Replay_MuzuiTrue_Ending()
{
    isPlayMuzuiTrueEnding = true;
    Replay(EndingTrue);
}

void EndingController::Replay(int ending)
{
    isEndingSkip = false;
    isSkipMode = true;
    // The flag and isSkipMode are set before the change of phase, so that they are in place when
    // the ending starts.
    Gfun::Ins().pd.endingFlag = ending;
    Gfun::Ins().GotoEndingPhase();
}

void EndingController::OnClick_EndingSkipper()
{
    // Outside a replay the tap does nothing.
    if (isSkipMode)
        isEndingSkip = true;
}

// An ending cut short is not shown: its flag, the seen marks and the tab stay as they are. What takes its place is
// never a replay, which only the settings tab starts.
void EndingController::StopRoll()
{
    const engine::RoutineHandle running = std::exchange(roll, {});
    if (running.id == 0)
        return;
    StopRoutine(running);
    isSkipMode = false;
    ShowSlideObjects(false);
}

void EndingController::BeginRoll()
{
    isEndingSkip = false;
    isSkipNoticed = false;
    // A skipped roll leaves this cover fully black, and it would hide the next one.
    imageSkipper->SetColor(engine::Clear);
    ShowSlideObjects(true);
    SetMusicShare(1);
    BgmController::Ins().Bgm_Play(BgmEnding);
}

void EndingController::ShowSlideObjects(bool isShown)
{
    for (engine::Graphic* part : std::array<engine::Graphic*, 3>{textStaffRoll, textStaffRoll_Center, imageEnding}) {
        // The alpha is cleared when showing as well, so nothing flashes up before the first fade.
        part->SetAlpha(0);
        part->Owner().SetActive(isShown);
    }
}

engine::Routine EndingController::Cor_Normal_Ending()
{
    intImageNum = NormalPictures;
    return Roll(false);
}

engine::Routine EndingController::Cor_True_Ending()
{
    intImageNum = TruePictures;
    // This has to follow the copy above, which would put the usual last picture back.
    if (isPlayMuzuiTrueEnding)
        intImageNum[SlideCount] = MuzuiEndPicture;
    UseTrueClosingLine();
    return Roll(true);
}

engine::Routine EndingController::Roll(bool isTrueEnding)
{
    for (int slide = 1; slide <= SlideCount && !isSkipNoticed; ++slide)
        co_await ShowSlide(slide, isTrueEnding);
    co_await Pause(ClosingWaits);
    // The skip may have been noticed in a slide or in the closing pause. The new handle goes into
    // roll, so StopRoll can end the darkening too. The seen mark and the change of tab below are
    // left out.
    if (isSkipNoticed) {
        roll = StartRoutine(Cor_SkipEnding());
        co_return;
    }

    Pd& pd = Gfun::Ins().pd;
    if (isTrueEnding)
        (isPlayMuzuiTrueEnding ? pd.isShowMuzuiTrueEnding : pd.isShowTrueEnding) = true;
    pd.mainActivePanel = TabHouse;
    FinishEnding();
    Gfun::Ins().GotoStartPhase();
}

engine::Routine EndingController::ShowSlide(int slide, bool isTrueEnding)
{
    const bool isLast = slide == SlideCount;
    // The true ending's last picture is shown in its own colors, and nothing cuts its fade short.
    const bool isFinale = isLast && isTrueEnding;
    co_await Pause(GapWaits);

    engine::Text* text = slide == 1 ? textStaffRoll_Center : textStaffRoll;
    text->SetText(strStaffRoll[slide]);
    imageEnding->sprite = ScenarioController::Ins().scenarioSprite[intImageNum[slide]];
    const std::function<void(float)> fadeIn = [=, this](float alpha) {
        text->SetColor(TextColor.WithAlpha(alpha));
        imageEnding->SetColor((isFinale ? engine::White : OldPhoto).WithAlpha(alpha));
    };
    // Runs fadeIn backwards, and on the last slide takes the music down with the picture.
    const std::function<void(float)> fadeOut = [=](float progress) {
        fadeIn(1 - progress);
        if (isLast)
            SetMusicShare(1 - progress);
    };
    co_await Fade(FadeSeconds, true, fadeIn);
    co_await Pause(isLast ? LastHoldWaits : HoldWaits);
    co_await Fade(isLast ? LastFadeSeconds : FadeSeconds, !isFinale, fadeOut);
}

engine::Routine EndingController::Pause(int waits)
{
    for (int wait = 0; wait < waits && !isSkipNoticed; ++wait) {
        co_await engine::WaitForSeconds(WaitSeconds);
        // A request is noticed within one wait, about a tenth of a second. Once it is, later
        // pauses return at once.
        isSkipNoticed = isEndingSkip;
    }
}

// Unless it is skipped, a fade ends on exactly 1: a step from 2.99 to 3.01 of 3 seconds is capped.
// With notices false a new request is ignored, but one noticed earlier still ends the fade at
// once.
engine::Routine EndingController::Fade(float seconds, bool notices, std::function<void(float)> apply)
{
    for (float elapsed = 0; elapsed <= seconds;) {
        isSkipNoticed |= notices && isEndingSkip;
        if (isSkipNoticed)
            co_return;
        elapsed += engine::Time::Delta();
        apply(std::min(elapsed / seconds, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine EndingController::Cor_SkipEnding()
{
    // Left set, it would end the darkening before its first step.
    isSkipNoticed = false;
    const std::function<void(float)> darken = [this](float progress) {
        SetMusicShare(1 - progress);
        imageSkipper->SetColor(engine::Black.WithAlpha(progress));
    };
    co_await Fade(FadeSeconds, false, darken);
    FinishEnding();
    Gfun::Ins().GotoMainPhase();
}

// The save comes a moment later, and so holds the phase that the caller goes to.
void EndingController::FinishEnding()
{
    // The routine that calls this is about to end by itself, so StopRoll must find nothing to
    // stop.
    roll = {};
    BgmController::Ins().Bgm_Stop(BgmEnding);
    Gfun::Ins().pd.endingFlag = EndingShown;
    isSkipMode = false;
    ShowSlideObjects(false);
    StartRoutine(Gfun::Ins().SaveGameDataSoon());
}
