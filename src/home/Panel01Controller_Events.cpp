// Grandpa's pastimes while the cat is away. The nap and the puzzle end the quest; the musing leads to his own.
#include "home/Panel01Controller.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/RecordLimits.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "home/Panel02Controller.h"
#include "talk/TalkCodes.h"

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float DarkSeconds = 2;

// The puzzle's chance to break, in percent, grows with every play since it last did.
constexpr int BreakChanceBase = 45;
constexpr int BreakChancePerPlay = 5;

constexpr Text4 PlayOwnQuest = {"おじいさんの 冒険を プレイ しますか？", "Play Grandpa's quest?",
                                "Chơi nhiệm vụ của ông nội?", "玩爷爷的任务吗？"};
constexpr Text4 PlayPuzzle = {"おんぼろ パズルを プレイ しますか？", "Play Ragged Puzzle?", "Chơi Ragged Puzzle?",
                              "玩破烂拼图？"};
constexpr Text4 PuzzleDeclined = {"やっぱり やめておこう。 クセになる からのう。",
                                  "After all, let's stop. Because it shouldn't be a habit.",
                                  "Rốt cuộc, chúng ta hãy dừng lại. Bởi vì nó không nên là một thói quen.",
                                  "毕竟，我们停下来吧。 因为这不应该成为一种习惯。"};

engine::Routine FadeBlack(float from, float to)
{
    for (float elapsed = 0; elapsed <= FadeSeconds;) {
        elapsed += engine::Time::Delta();
        Gobj::Ins().panelBlack->SetAlpha(from + (to - from) * elapsed / FadeSeconds);
        co_await engine::NextFrame();
    }
}

} // namespace

void Panel01Controller::OnClick_Monoomoi_Button()
{
    if (TryStartPastime())
        StartRoutine(Cor_Monoomoi());
}

void Panel01Controller::OnClick_Puzzle_Button()
{
    if (TryStartPastime())
        StartRoutine(Cor_OnboroPazzle());
}

/// The two buttons stay in the menu until it is next redrawn, so the cat may be back by now.
bool Panel01Controller::TryStartPastime()
{
    if (Gdb::Ins().isEventing)
        return false;
    if (Gfun::Ins().pd.fBoukenBack) {
        TellAlmostBack();
        return false;
    }
    return true;
}

engine::Routine Panel01Controller::Cor_Ohirune()
{
    co_await TellEventTalk(TalkOhirune);
    co_await PassTheTime();
    co_await TellEventTalk(TalkOhiruneEnd);
}

engine::Routine Panel01Controller::Cor_OnboroPazzle()
{
    Gfun& gfun = Gfun::Ins();
    if (!gfun.pd.isOnboroPuzzlePlay)
        co_await TellEventTalk(TalkOnboroPuzzle);
    co_await Ask(PlayPuzzle);
    if (intTalk_Yes_No == AnswerNo) {
        Call_TonuTalkOnlyOne(gfun.localizeString(PuzzleDeclined));
        co_return;
    }
    RecordLimits::CountUp(gfun.pd.onboroPlayCount);
    co_await PassTheTime();
    FinishPuzzle();
}

void Panel01Controller::FinishPuzzle()
{
    Gfun& gfun = Gfun::Ins();
    const bool breaks = engine::Random::Range(1, 101) <= BreakChanceBase + BreakChancePerPlay * gfun.pd.onboroPlayCount;
    StartRoutine(TellEventTalk(breaks ? TalkOnboroPuzzleBroken : TalkOnboroPuzzleDone));
    if (breaks) {
        gfun.LostItemAtItemId(ItemRaggedPuzzle, 1, false);
        gfun.pd.onboroPlayCount = 0;
    }
    gfun.pd.isOnboroPuzzlePlay = true;
}

engine::Routine Panel01Controller::Cor_Monoomoi()
{
    co_await TellEventTalk(TalkMonoomoi);
    co_await Ask(PlayOwnQuest);
    if (intTalk_Yes_No == AnswerNo) {
        TellComeBackSafely();
        co_return;
    }
    co_await TellEventTalk(TalkMonoomoiYes);
    StartTonutoQuest();
}

engine::Routine Panel01Controller::TellEventTalk(int talkNum)
{
    Gfun::Ins().pd.gameSwitch[talkNum] = SwitchPending;
    co_await Tell(talkNum);
}

/// Leaves the answer in intTalk_Yes_No.
engine::Routine Panel01Controller::Ask(Text4 question)
{
    Gdb::Ins().isEventing = true;
    isTalking = true;
    SeController::Ins().Se_Play(SeDecide);
    intTalk_Yes_No = AnswerNone;
    textTalk_Yse_No->SetText(Gfun::Ins().localizeString(question));
    panelTalk_Yes_No->SetActive(true);
    while (intTalk_Yes_No == AnswerNone)
        co_await engine::NextFrame();
}

void Panel01Controller::Talk_Yes()
{
    Answer(AnswerYes, SeDecide);
}

void Panel01Controller::Talk_No()
{
    Answer(AnswerNo, SeCancel);
}

void Panel01Controller::Answer(int answer, int se)
{
    intTalk_Yes_No = answer;
    SeController::Ins().Se_Play(se);
    panelTalk_Yes_No->SetActive(false);
}

/// The screen goes dark for a moment, and by then the quest is over.
engine::Routine Panel01Controller::PassTheTime()
{
    Gdb::Ins().isEventing = true; // or a tap just as the black lifts would start a talk under the next one
    isEndFadeOutIn = false;
    StartRoutine(Cor_Fade_Out_to_In());
    while (!isEndFadeOutIn)
        co_await engine::NextFrame();
    Panel02Controller::Ins().OnClick_HayakuKaeru();
}

engine::Routine Panel01Controller::Cor_Fade_Out_to_In()
{
    engine::Image& black = *Gobj::Ins().panelBlack;
    black.SetColor(engine::Black.WithAlpha(0));
    black.enabled = true;
    co_await FadeBlack(0, 1);
    co_await engine::WaitForSecondsRealtime(DarkSeconds);
    co_await FadeBlack(1, 0);
    black.enabled = false;
    isEndFadeOutIn = true;
}
