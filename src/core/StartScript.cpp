/*
 * Brings the game up at launch: it loads the record, settles the language, restores the settings
 * and enters the phase in which the player left off. The language buttons go through the same
 * function as the launch, so the cursors, the record and the texts change together. Once running,
 * it keeps a checkpoint at each frame's Arrange and saves through it on quitting, while a move to
 * the background saves the game directly if the cat is idle at home.
 */
#include "core/StartScript.h"

#include "core/ApplicationBackgroundObserver.h"
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/SeController.h"
#include "debug/DebugController.h"
#include "engine/Engine.h"
#include "home/LocalizeController.h"
#include "home/Panel02Controller.h"
#include "home/Panel04Controller.h"
#include "platform/Platform.h"

namespace {

constexpr int FramesPerSecond = 30;

// The first rule that fits decides. A stored "zh" gives 3 at once. With nothing stored and no
// destination ever confirmed, a device set to "vi" gives English, and so does one set to "fr", as
// LanguageOfCode does not know that code.
int LanguageAtStart(const Pd& pd)
{
    if (!pd.useLanguage.empty())
        return LanguageOfCode(pd.useLanguage);
    // A game that is already under way goes on in Japanese, whatever the device speaks.
    if (pd.fFirstSelectDanjon)
        return LanguageJapanese;
    // Vietnamese is the player's choice only, never the device's.
    const int language = LanguageOfCode(platform::Platform::Ins().device.language);
    return language == LanguageVietnamese ? LanguageEnglish : language;
}

// Goes through the settings tab's own click handlers instead of setting the value alone. The
// comparison is exact, so a wait that equals none of the three constants calls no handler.
void RestoreTextSpeed(float talkWait)
{
    Panel04Controller& settingsTab = Panel04Controller::Ins();
    if (talkWait == TalkWaitFast)
        settingsTab.OnClick_textTalkSpeed3();
    else if (talkWait == TalkWaitNormal)
        settingsTab.OnClick_textTalkSpeed2();
    else if (talkWait == TalkWaitSlow)
        settingsTab.OnClick_textTalkSpeed1();
}

void RestoreVolumes()
{
    BgmController::Ins().Change_Volume(false);
    Panel04Controller::Ins().OnClick_ChangeBgmVolume(0);
    SeController::Ins().Change_Volume();
    Panel04Controller::Ins().OnClick_ChangeSeVolume(0);
}

// Level 0 is what a fresh record holds, and it is treated as LevelFutsuu. A value outside the
// known levels changes nothing.
void RestoreGameLevel(int level)
{
    Panel04Controller& settingsTab = Panel04Controller::Ins();
    if (level == LevelYasashii)
        settingsTab.Go_GameLevel1();
    else if (level == LevelFutsuu || level == 0)
        settingsTab.Go_GameLevel2();
    else if (level == LevelMuzui)
        settingsTab.Go_GameLevel3();
}

void RestoreSettings(const Pd& pd)
{
    // The handlers called below are those of real clicks, and silent mode makes SeController drop
    // any effect they ask for. The flag must be cleared after the last of them, or the game would
    // go on without effects.
    Gdb::Ins().fSilentMode = true;
    RestoreTextSpeed(pd.TalkWait);
    RestoreVolumes();
    RestoreGameLevel(pd.GameLevel);
    DebugController::Ins().Add_Debug();
    Gdb::Ins().fSilentMode = false;
}

// The rhythm game is never resumed. For any other phase the title, with which the scene starts, stays up.
void EnterStoredPhase(Pd& pd)
{
    // Changes the record itself and must come before the tests below: a stored TonutoPhase turns
    // into MainPhase and so takes the first branch.
    if (pd.NowPhase == TonutoPhase)
        pd.NowPhase = MainPhase;

    if (pd.NowPhase == MainPhase)
        Gfun::Ins().GotoMainPhase();
    else if (pd.NowPhase == StartPhase || pd.NowPhase.empty())
        Gfun::Ins().GotoStartPhase();
}

} // namespace

void StartScript::Start()
{
    engine::Engine::Current().targetFrameRate = FramesPerSecond;
    // The callback holds a bare pointer to this object, which therefore has to live as long as the
    // observer may call it.
    ApplicationBackgroundObserver::Instance().ChangedBackgroundStatus.push_back(
        [this](bool isBackground) { OnChangeBackgroundStatus(isBackground); });

    Gdb::Ins().InitialGdb();
    const bool mayStart = Gfun::Ins().LoadGameData();

    Pd& pd = Gfun::Ins().pd;
    // Comes before the early return, so the language is set even when the load does not let the
    // game start. It needs the record in place, since the stored code and the destination flag
    // decide.
    ChooseLanguage(LanguageAtStart(pd));
    if (!mayStart)
        return;

    // Before the notification is first scheduled from the end.
    Panel02Controller::BringEndWithinQuest();
    // The floor limit lives in Gdb and not in the saved record, so it is worked out again at each
    // launch from the loaded gem switch.
    Gdb::Ins().DanjonMaxKaisou[DragonMountain] =
        pd.gameSwitch[SwPurpleGem] == SwitchOn ? DragonMountainFloorsWithGem : DragonMountainFloors;
    RestoreSettings(pd);
    EnterStoredPhase(pd);
}

void StartScript::OnClick_Japanese()
{
    ChooseLanguage(LanguageJapanese);
}

void StartScript::OnClick_English()
{
    ChooseLanguage(LanguageEnglish);
}

void StartScript::OnClick_Vietnamese()
{
    ChooseLanguage(LanguageVietnamese);
}

void StartScript::OnClick_Chinese()
{
    ChooseLanguage(LanguageChinese);
}

void StartScript::ChooseLanguage(int language)
{
    // The order must match the language indexes, because the chosen language picks its cursor from
    // this array. The loop then activates that one and switches off the others.
    const std::array cursors = {CursorJapanese, CursorEnglish, CursorVietnamese, CursorChinese};
    for (engine::Node* cursor : cursors)
        cursor->SetActive(cursor == cursors[language]);

    // Storing the code makes the choice last: at the next launch a saved record with a code skips
    // the device's language. LanguageID is set before ChangeLanguage, which is not given the
    // language as an argument.
    Gfun::Ins().pd.useLanguage = LanguageCodes[language];
    LocalizeController::Ins().LanguageID = language;
    LocalizeController::Ins().ChangeLanguage();
}

void StartScript::OnChangeBackgroundStatus(bool isBackground)
{
    // Acts only on the way into the background, not on the return, and only while idle at home. At
    // other moments nothing is saved here.
    if (isBackground && Gfun::Ins().IsIdleAtHome())
        Gfun::Ins().SaveGameData();
}

// Here rather than in Update, so that the frame's input, updates and routines are all over.
void StartScript::Arrange()
{
    Gfun::Ins().KeepCheckpoint();
}

void StartScript::OnApplicationQuit()
{
    // Uses the checkpoint that Arrange keeps, not SaveGameData, so quitting needs no test for
    // being idle at home.
    Gfun::Ins().SaveCheckpoint();
}
