#include "core/Gfun.h"
#include "core/save/SaveNotices.h"
#include "home/Panel02Controller.h"
#include "screens/Screens.h"
#include "support/Actions.h"
#include "ui/Widgets.h"

TEST_P(Screens, Title)
{
    Look("title");
}

TEST_P(Screens, Warnings)
{
    game.EnterHome();
    Gfun& gfun = Gfun::Ins();

    // The longest refusal: the last dungeon on the hard level, before the others are cleared on it.
    gfun.pd.GameLevel = LevelMuzui;
    gfun.pd.fFirstSelectDanjon = true;
    gfun.pd.SelectDanjonNumber = StaircaseOfLight;
    Panel02Controller::Ins().PressBoukenButton();
    Look("warning");
    game.Tap("WarningOK");

    game.Tap("SettingsTab"); // where it is asked
    gfun.ShowHardModeWarning(true);
    Look("warning_hard_mode");
    game.Tap("HardModeNo");

    // A new game's departure: Chami has not joined him yet.
    actions::ChooseDestination(game, Cave, 1);
    game.Tap("Go");
    Look("warning_departure");
}

TEST_P(Screens, SaveTrouble)
{
    platform::Platform::Ins().device.language = GetParam();

    SaveNotices::ShowSaveFailed(game.SaveFile().parent_path());
    Look("save_failed");
    game.Tap("SheetAction1");

    SaveNotices::ShowSetAside(game.SaveFile().string() + ".unreadable-1");
    Look("save_set_aside");
    game.Tap("SheetAction1");

    SaveNotices::ShowCannotStart(game.SaveFile());
    Look("save_cannot_start");
    game.Tap("SheetAction1");

    SaveNotices::ShowDiskFailed(game.SaveFile());
    Look("save_disk_failed");
    game.Tap("SheetAction1");

    SaveNotices::ShowNotPermitted(game.SaveFile());
    Look("save_not_permitted");
}
