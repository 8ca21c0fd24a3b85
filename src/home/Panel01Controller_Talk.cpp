// The line player: types a talk line by line, waits for a tap after each and applies the talk's end.
#include "home/Panel01Controller.h"

#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/SeController.h"
#include "core/TalkTextGenerator.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/GouseiController.h"
#include "home/LocalizeController.h"
#include "home/MenuController.h"
#include "talk/TonuTalkController.h"

namespace {

// Plays talks as a chain of routines: a table talk or a single message sets up the shared line
// state, then AddText types a line, waits for a tap and repeats until the talk has no more lines.
// TalkSkip steers the running routine through nextStatus and isSkipping. From BeginTalk to
// ReturnToMenu the isEventing lock stays held, which keeps other buttons from starting something
// in between. The end of a talk sets its switches, hands over its item and redraws the menu.
constexpr float TapPollSeconds = 0.1f;
// Five polls of 0.1 seconds make the tap marker change about every half second.
constexpr int PollsPerBlink = 5;
constexpr float PauseBeforeOwnQuest = 1;

const Gdb::TonuTalkData& TalkRow(int talkNum)
{
    return TonuTalkController::Ins().tonuTalkData[talkNum];
}

// The onGsw switch is set for every row, while gameSw and the item are optional and skipped at
// their none values.
void ApplyTalkRow(const Gdb::TonuTalkData& row)
{
    Gfun& gfun = Gfun::Ins();
    gfun.pd.gameSwitch[row.onGsw] = SwitchOn;
    if (row.gameSw != SwNone)
        gfun.pd.gameSwitch[row.gameSw] = SwitchOn;
    if (row.getItemNum != ItemNone)
        gfun.GetItemAtItemId(row.getItemNum, 0);
}

} // namespace

void Panel01Controller::Call_TonuTalk(int talkNum)
{
    StartRoutine(Tell(talkNum));
}

// For text from outside the table. It plays under TalkNone, so EndTalk applies that row of the
// table when the line is done.
void Panel01Controller::Call_TonuTalkOnlyOne(std::string message)
{
    BeginTalk(TalkNone);
    tonuMessage = std::move(message);
    tonuSeNum = SeNone;
    StartRoutine(AddText(false));
}

// A tap during typing completes the line, and the next one moves on. Typing sees the flag only
// after its current character's wait.
void Panel01Controller::TalkSkip()
{
    if (!isTalking)
        return;
    if (nextStatus == LineWaiting)
        nextStatus = LineTapped;
    else if (nextStatus == LineTyping)
        isSkipping = true;
}

void Panel01Controller::Event_Flag_OFF(bool withSave)
{
    Gdb::Ins().isEventing = false;
    if (withSave)
        StartRoutine(SaveGameData());
}

engine::Routine Panel01Controller::SaveGameData()
{
    return Gfun::Ins().SaveGameDataSoon();
}

// True means the caller now holds the lock and must release it with Event_Flag_OFF.
bool Panel01Controller::TryOpenWindow()
{
    if (Gdb::Ins().isEventing)
        return false;
    Gdb::Ins().isEventing = true;
    textTalk->SetText("");
    SeController::Ins().Se_Play(SeDecide);
    return true;
}

engine::Routine Panel01Controller::Tell(int talkNum)
{
    // A talk without lines takes no lock, and its row is not applied.
    if (TalkRow(talkNum).strCnt == 0)
        co_return;
    // Must come before TakeLine, which reads the talk number and line count set here.
    BeginTalk(talkNum);
    const bool nextTalk = TakeLine();
    co_await AddText(nextTalk);
}

void Panel01Controller::BeginTalk(int talkNum)
{
    isTalking = true;
    Gdb::Ins().isEventing = true;
    nowTonuTalkNum = talkNum;
    nowTonuTalkCnt = 1;
    nextStatus = LineTyping;
}

/// Reads the current line from the table, and says whether another follows it.
bool Panel01Controller::TakeLine()
{
    const TonuTalkController& table = TonuTalkController::Ins();
    tonuMessage = table.localizeTonuTalk[LocalizeController::Ins().LanguageID][nowTonuTalkNum][nowTonuTalkCnt];
    tonuSeNum = table.seTonuTalk[nowTonuTalkNum][nowTonuTalkCnt];
    return nowTonuTalkCnt < TalkRow(nowTonuTalkNum).strCnt;
}

engine::Routine Panel01Controller::AddText(bool nextTalk)
{
    for (;;) {
        BeginLine();
        co_await TypeLine();
        co_await WaitForTap();
        if (!nextTalk)
            break;
        ++nowTonuTalkCnt;
        nextTalk = TakeLine();
    }
    co_await EndTalk();
}

void Panel01Controller::BeginLine()
{
    SeController& se = SeController::Ins();
    BgmController::Ins().Change_Volume(tonuSeNum != SeNone);
    if (tonuSeNum == SeNone) {
        se.Talk_Play();
    } else {
        se.Se_Stop();
        se.Se_Play(tonuSeNum);
    }

    currentIndex = 0;
    textTalk->SetText("");
    isSkipping = false;
    // The marker stands in for a text known only at run time. Compare before replacing it, as the
    // result message overwrites it; such a line appears at once instead of being typed.
    isTalkAutoSkip = tonuMessage == gouseiDoneMarker;
    if (isTalkAutoSkip)
        tonuMessage = GouseiController::Ins().ResultMessage();
}

engine::Routine Panel01Controller::TypeLine()
{
    const int length = TalkTextGenerator::CountCharacters(tonuMessage);
    while (currentIndex < length) {
        if (isSkipping || isTalkAutoSkip) {
            textTalk->SetText(tonuMessage);
            break;
        }
        textTalk->SetText(TalkTextGenerator::Ins().GenerateTalkText(tonuMessage, currentIndex++));
        co_await engine::WaitForSeconds(Gfun::Ins().pd.TalkWait);
    }
    isSkipping = false;
    isTalkAutoSkip = false;
    // Stops only the typing sound begun in BeginLine; a line's own sound may play on.
    if (tonuSeNum == SeNone)
        SeController::Ins().Talk_Stop();
}

engine::Routine Panel01Controller::WaitForTap()
{
    nextStatus = LineWaiting;
    nextCnt = 0;
    textNext->SetActive(true);
    while (nextStatus != LineTapped) {
        co_await engine::WaitForSeconds(TapPollSeconds);
        if (++nextCnt == PollsPerBlink) {
            nextCnt = 0;
            textNext->SetActive(!textNext->IsActive());
        }
    }
    // Back to typing before the next line starts, so that a tap there completes the line.
    nextStatus = LineTyping;
    textNext->SetActive(false);
}

engine::Routine Panel01Controller::EndTalk()
{
    textTalk->SetText("");
    // Comes before the menu is redrawn, so the new switches and item already count.
    ApplyTalkRow(TalkRow(nowTonuTalkNum));
    if (!isStartTonutoQuest) {
        ReturnToMenu(false);
        co_return;
    }
    // Cleared first, so the next talk ends normally. The lock is still held through the pause.
    isStartTonutoQuest = false;
    co_await engine::WaitForSeconds(PauseBeforeOwnQuest);
    StartTonutoQuest();
    Gfun::Ins().pd.tonutoQuestState = TonutoQuestOpen;
}

/// Releases the lock and redraws the menu, to which the talk may have added a button.
void Panel01Controller::ReturnToMenu(bool withSave)
{
    isTalking = false;
    Event_Flag_OFF(withSave);
    MenuController::Ins().OnClickMenu01(true);
}

void Panel01Controller::StartTonutoQuest()
{
    // The phase changes before ReturnToMenu asks for the save and redraws the menu.
    Gfun::Ins().GotoTonutoPhase();
    ReturnToMenu(true);
}
