/*
 * Shows the banners, the sheets for sharing and reviewing, the advertisement and the debug panel.
 * Failures of sharing are provoked on purpose, through the fake services and the file system.
 */
#include "debug/DebugController.h"
#include "screens/Screens.h"
#include "services/AdMobController.h"

#include <filesystem>
#include <fstream>

TEST_P(Screens, Services)
{
    for (const char* banner : {"banner_1", "banner_2", "banner_3"}) {
        game.EnterHome();
        Look(banner);
    }
    game.Tap("Share");
    game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
    Look("share");
    game.services.canOpen = false;
    game.Tap("SheetAction1");
    Look("share_failed");
    game.Tap("SheetAction1");
    // A file where the picture's folder should be.
    std::filesystem::remove_all(game.device.cacheDirectory);
    // The folder has to be gone before a file can take its path. The stream is a temporary, so the
    // file is closed before the tap.
    std::ofstream(game.device.cacheDirectory) << "not a folder";
    game.Tap("Share");
    game.AwaitAside([&] { return !game.log.errors.empty(); });
    game.Step();
    // This error was wanted, and Look would fail on it.
    game.log.errors.clear();
    Look("share_not_saved");
    game.Tap("SheetAction1");
    game.Step();
    game.Tap("Review");
    game.Step();
    Look("review");
    game.Tap("SheetAction1");

    AdMobController::Ins().ShowRewardAd();
    for (const char* slide : {"advertisement_1", "advertisement_2", "advertisement_3"}) {
        Look(slide);
        game.Run(7.6f);
    }
}

TEST_P(Screens, DebugPanel)
{
    game.EnterHome();
    DebugController::Ins().ShowDebugPanel();
    Look("debug_top");
    game.ScrollTo("Language readout");
    game.Tap("Language readout");
    Look("debug_bottom");
}
