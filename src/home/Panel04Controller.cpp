/*
 * Applies the choices of the settings tab: each handler stores its value in the shared play data,
 * plays the cursor sound and redraws the texts concerned. Talk speed and volume change directly,
 * while a level passes MayChooseLevel first. The hardest level also waits behind a warning, and
 * Go_GameLevel3 completes it.
 */
#include "home/Panel04Controller.h"

#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <cmath>

namespace {

constexpr engine::Color ChosenInk = engine::Color::FromBytes(50, 50, 50);
constexpr engine::Color OtherInk = engine::Color::FromBytes(100, 100, 100);

constexpr Text4 NotDuringQuest = {"冒険中は 変更 できません", "Cannot be changed during quest",
                                  "Không thể thay đổi trong quá trình tìm kiếm", "任务期间无法更改"};

/// Rounded to whole percent, so that tenths add up to exactly 0 and 1.
float Stepped(float volume, float step)
{
    return std::round(engine::Color::Unit(volume + step) * 100) / 100;
}

// OFF and MAX need exactly 0 and 1, which is why Stepped rounds; 0.35 reads "35 %".
std::string VolumeText(float volume)
{
    if (volume == 0 || volume == 1)
        return volume == 0 ? "OFF" : "MAX";
    return std::to_string(std::lround(volume * 100)) + " %";
}

/// Tells the player when a quest is in the way.
bool MayChooseLevel(int level)
{
    Gfun& game = Gfun::Ins();
    // Choosing the current level again is refused without a warning, even during a quest. Silent
    // mode lifts this test alone: a quest still refuses the change.
    if (game.pd.GameLevel == level && !Gdb::Ins().fSilentMode)
        return false;
    if (game.pd.QuestState() != QuestIdle)
        game.ShowWarning(game.localizeString(NotDuringQuest));
    return game.pd.QuestState() == QuestIdle;
}

} // namespace

void Panel04Controller::ChooseTalkSpeed(float talkWait, const engine::Text* option)
{
    Pd& pd = Gfun::Ins().pd;
    // The waits are the same constants each time, so comparing floats for equality works. Silent
    // mode must get past this, or restoring the saved speed would return before MarkChosen.
    if (pd.TalkWait == talkWait && !Gdb::Ins().fSilentMode)
        return;
    SeController::Ins().Se_Play(SeCursor);
    pd.TalkWait = talkWait;
    MarkChosen({textTalkSpped1, textTalkSpped2, textTalkSpped3}, option);
}

void Panel04Controller::OnClick_ChangeBgmVolume(float value)
{
    Pd& pd = Gfun::Ins().pd;
    pd.bgmVolume = Stepped(pd.bgmVolume, value);
    BgmController::Ins().Change_Volume(false);
    SeController::Ins().Se_Play(SeCursor);
    ShowVolumes();
}

void Panel04Controller::OnClick_ChangeSeVolume(float value)
{
    Pd& pd = Gfun::Ins().pd;
    pd.seVolume = Stepped(pd.seVolume, value);
    // Comes before the cursor sound, so that the player hears that sound at the new volume.
    SeController::Ins().Change_Volume();
    SeController::Ins().Se_Play(SeCursor);
    ShowVolumes();
}

void Panel04Controller::OnClick_textGameLevel1()
{
    if (MayChooseLevel(LevelYasashii))
        Go_GameLevel1();
}

void Panel04Controller::OnClick_textGameLevel2()
{
    if (MayChooseLevel(LevelFutsuu))
        Go_GameLevel2();
}

void Panel04Controller::OnClick_textGameLevel3()
{
    // Only opens the warning; the level stays as it was until Go_GameLevel3 runs.
    if (MayChooseLevel(LevelMuzui))
        Gfun::Ins().ShowHardModeWarning(true);
}

void Panel04Controller::Go_GameLevel3()
{
    Gfun& game = Gfun::Ins();
    game.HideHardModeWarning(false);
    SetGameLevel(LevelMuzui);
    // Runs once the new level is stored. The two lower levels do not touch Kelpo's status.
    game.Level1(game.pd.KelpoStatus);
}

void Panel04Controller::SetGameLevel(int level)
{
    SeController::Ins().Se_Play(SeCursor);
    Gfun::Ins().pd.GameLevel = level;
    const std::array options = {textGameLevel1, textGameLevel2, textGameLevel3};
    // Relies on the three levels being consecutive numbers from LevelYasashii: one above it picks
    // options[1]. Another level would index outside the array.
    MarkChosen(options, options[level - LevelYasashii]);
    textGameLevelSetsumei1->SetActive(level == LevelYasashii);
    textGameLevelSetsumei2->SetActive(level == LevelFutsuu);
    textGameLevelSetsumei3->SetActive(level == LevelMuzui);
}

// Restyles all three options by comparing pointers, so the earlier choice need not be remembered.
void Panel04Controller::MarkChosen(const std::array<engine::Text*, 3>& options, const engine::Text* chosen) const
{
    for (engine::Text* option : options) {
        option->SetColor(option == chosen ? ChosenInk : OtherInk);
        option->style.bold = option == chosen;
        option->style.size = option == chosen ? selectTextFontSize : noSelectTextFontSize;
    }
}

void Panel04Controller::ShowVolumes()
{
    textBgmVolume->SetText(VolumeText(Gfun::Ins().pd.bgmVolume));
    textSeVolume->SetText(VolumeText(Gfun::Ins().pd.seVolume));
}

void Panel04Controller::Refresh()
{
    const Pd& pd = Gfun::Ins().pd;
    ShowVolumes();
    // The heading follows the normal ending alone, so the replays below it count on that switch
    // being on.
    goTextSubMenu5->SetActive(pd.gameSwitch[SwNormalEnding] == SwitchOn);
    goReplayNormalEnding->SetActive(pd.gameSwitch[SwNormalEnding] == SwitchOn);
    goReplayTrueEnding->SetActive(pd.isShowTrueEnding);
    goReplayMuzuiTrueEnding1->SetActive(pd.isShowMuzuiTrueEnding);
    goReplayMuzuiTrueEnding2->SetActive(pd.isShowMuzuiTrueEnding);
}
