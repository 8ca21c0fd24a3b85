/*
 * Plays the game through taps and stepped time, then checks what reaches the world around it:
 * advertisements, notifications, the shared picture and opened pages. The fixture enters the home
 * screen before each test, so the tabs can be tapped from the start and no test depends on
 * another's game. Results are read from the player's data, the texts on screen, the recorded
 * services and log, and the cache directory. Where a sheet has to come up first, the tests wait
 * for it before tapping. The last test does without the game and starts a real process from a
 * stage.
 */
#include "core/Gfun.h"
#include "core/StartScript.h"
#include "engine/render/Handles.h"
#include "platform/desktop/DesktopOutside.h"
#include "platform/desktop/SheetServices.h"
#include "services/AdMobController.h"
#include "support/Actions.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Services : public testing::Test
{
protected:
    Services() { game.EnterHome(); }

    static Pd& Player() { return Gfun::Ins().pd; }

    void Depart()
    {
        Player().fOpenDanjon[SeasideHideout] = true;
        actions::ChooseDestination(game, Cave, 1);
        actions::Depart(game);
    }

    // Needs a running quest, so Depart comes first. The advertisement's seconds count from the
    // second tap.
    void AcceptAd()
    {
        game.Tap("SeeAds");
        game.Tap("RewardYes");
    }

    Game game;
};

TEST_F(Services, OnlyAnAdvertisementWatchedToItsEndBringsTheCatHome)
{
    Depart();
    AcceptAd();
    // The count starts at 15, so the 14 seconds run below stop just short of the end, while the 16
    // of the second attempt pass it.
    EXPECT_EQ(game.TextOf("AdCount"), "15");
    EXPECT_FALSE(game.CanTap("HouseTab"));
    game.Run(14);
    EXPECT_FALSE(game.IsShown("AdDone"));
    game.Tap("AdClose");
    game.Run(3);
    EXPECT_EQ(Player().QuestState(), QuestRunning);
    // The button offers an advertisement again, so closing one early does not use up the chance
    // for this quest.
    EXPECT_EQ(game.TextOf("SeeAds"), "See ads");

    // The reward reloads, which destroys the advertisement that is still on screen.
    AcceptAd();
    game.Run(16);
    // The quest is over as soon as the count has run out, before the advertisement is closed.
    EXPECT_EQ(Player().QuestState(), QuestBack);
    game.Tap("AdDone"); // the way back once the reward is earned
    game.Tap("Welcome");
    EXPECT_TRUE(Gdb::Ins().AdMobRewardReady);
    EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST_F(Services, AnAdvertisementThatCannotBeShownEndsTheWaitAndIsReplaced)
{
    Depart();
    game.Tap("SeeAds");
    // Pressed and released by hand, so that no step comes between the release and the reload that
    // is posted after it.
    game.Engine().GetInput().PointerDown(0, CenterOf(game.Find("RewardYes")));
    game.Step();
    game.Engine().GetInput().PointerUp(0, CenterOf(game.Find("RewardYes")));
    // Loading clears the ready flag, so the advertisement that was just accepted finds nothing to
    // show.
    game.Engine().Post([] {
        AdMobController::Ins().LoadRewardAd();
        EXPECT_FALSE(Gdb::Ins().AdMobRewardReady);
    });
    game.Run(1);
    // Exactly these two errors in this order; a third one would fail the test too.
    EXPECT_THAT(game.log.errors, ElementsAre(HasSubstr("02 Rewarded ad failed"), HasSubstr("04 Rewarded ad failed")));
    EXPECT_FALSE(AdMobController::Ins().fNowDispReward);
    EXPECT_TRUE(Gdb::Ins().AdMobRewardReady);
    EXPECT_EQ(Player().QuestState(), QuestRunning);
}

TEST_F(Services, TheBannerChangesWithEachEntryAndComesBackAfterBeingDestroyed)
{
    // The fixture's entry chose this banner. Two more entries follow, and the last must show the
    // same text again.
    const std::string first = game.TextOf("Banner");
    game.EnterHome();
    EXPECT_NE(game.TextOf("Banner"), first);

    AdMobController::Ins().BannerStart();
    // Started and destroyed with no step between, so the next step must leave no banner behind.
    AdMobController::Ins().BannerDestroy();
    game.Step();
    EXPECT_FALSE(game.IsShown("Banner"));
    game.EnterHome();
    EXPECT_EQ(game.TextOf("Banner"), first);
}

TEST_F(Services, OneNotificationWaitsForTheRunningQuestAndNoneForOneCutShort)
{
    Depart();
    // The text expected below is English even after this click.
    StartScript::Ins().OnClick_Chinese();
    // Losing the focus and getting it back must each leave exactly one notification, neither
    // adding a second nor dropping the first. The size is asserted because the lines after it read
    // element 0.
    for (const bool hasFocus : {false, true}) {
        game.Engine().SetFocus(hasFocus);
        ASSERT_EQ(game.services.scheduled.size(), 1u);
        EXPECT_EQ(game.services.scheduled[0].text, "Kelpo is back from quest!");
        // It may fire less than a second before the quest's end but not after it. For an end at
        // 12:10:00.4, a notification at 12:10:00 passes with 0.4 s, and one at 12:10:01 fails with
        // -0.6 s.
        const auto early = Player().EndTime - game.services.scheduled[0].fireTime;
        EXPECT_TRUE(early >= 0s && early < 1s);
    }
    AcceptAd();
    game.Run(16);
    game.Tap("AdClose");
    game.Tap("Welcome");
    // The advertisement ended the quest ahead of its time, so the notification that was waiting
    // for that time has to be withdrawn.
    EXPECT_THAT(game.services.scheduled, IsEmpty());
}

TEST_F(Services, SharingCapturesTheWholeCanvasAndLogsWhatCameOfIt)
{
    const std::string file = game.device.cacheDirectory + "/shared img.png";
    const std::string expected = game.directory.path / "frame.png";
    // Taken before Share is tapped. As the shared file must equal it byte for byte, the sheet
    // itself must not appear in the picture.
    game.Engine().CapturePng(expected);
    // Shares once through the given button and returns the newest log line, which is read after a
    // step so that the result has been logged.
    const auto share = [&](const char* action) {
        game.Tap("Share");
        game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
        game.Tap(action);
        game.Step();
        return game.log.lines.back();
    };

    EXPECT_EQ(share("SheetAction1"), "Share result: Shared, selected app: xdg-open");
    EXPECT_THAT(game.services.opened, ElementsAre(file));
    // For a missing or broken file cairo returns an error surface whose sizes read 0, so the
    // checks below fail without a crash.
    const engine::Surface png(cairo_image_surface_create_from_png(file.c_str()));
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 1080);
    EXPECT_EQ(cairo_image_surface_get_height(png.get()), 1920);
    const auto bytes = [](const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    };
    // Compared as a plain truth value, which keeps two whole PNG files out of the failure message.
    EXPECT_TRUE(bytes(file) == bytes(expected));

    EXPECT_EQ(share("SheetAction2"), "Share result: Shared, selected app: clipboard");
    EXPECT_THAT(game.services.clipboard, HasSubstr("#KelpoQuest"));
    EXPECT_EQ(share("SheetAction3"), "Share result: NotShared, selected app: ");
    // From here on opening is refused: the result turns to NotShared, yet the chosen app is still
    // named.
    game.services.canOpen = false;
    EXPECT_EQ(share("SheetAction1"), "Share result: NotShared, selected app: xdg-open");
    EXPECT_TRUE(game.Shows(game.device.cacheDirectory + "/shared\u00a0img.png")); // its name kept on one line
}

TEST_F(Services, ALinkAtThePicturesPlaceIsReplacedAndNeverWrittenThrough)
{
    namespace fs = std::filesystem;
    const fs::path folder = game.device.cacheDirectory;
    const fs::path file = folder / "shared img.png";
    const fs::path elsewhere = game.directory.path / "elsewhere";
    fs::create_directories(folder);
    // First the link leads to a file, then to nothing. Writing through it would change that file
    // in the first round and create one in the second.
    for (const bool hasTarget : {true, false}) {
        SCOPED_TRACE(hasTarget);
        fs::remove(elsewhere);
        if (hasTarget)
            std::ofstream(elsewhere) << "someone's own file";
        // The picture from the round before still holds the name, and create_symlink throws when
        // its name is taken.
        fs::remove(file);
        fs::create_symlink(elsewhere, file);

        game.Tap("Share");
        game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
        // This button shares nothing, but the picture is already on disk by the time the sheet
        // shows.
        game.Tap("SheetAction3");
        game.Step();

        EXPECT_EQ(fs::exists(elsewhere), hasTarget);
        if (hasTarget) {
            EXPECT_TRUE((std::ostringstream() << std::ifstream(elsewhere).rdbuf()).str() == "someone's own file");
        }
        // symlink_status looks at the entry itself. With status, a link to a regular file would
        // pass here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        const engine::Surface png(cairo_image_surface_create_from_png(file.c_str()));
        EXPECT_EQ(cairo_image_surface_get_height(png.get()), 1920);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a file left behind";
    }
    EXPECT_THAT(game.log.errors, IsEmpty());
}

// A share killed while its picture was written leaves the temporary file, once for each kill. Where there are no locks,
// another copy of the game may be writing one that changed in the last minute.
TEST_F(Services, WhatSharesCutShortLeftGoesOnceItIsStaleAndNothingElseDoes)
{
    namespace fs = std::filesystem;
    const fs::path folder = game.device.cacheDirectory;
    const fs::path elsewhere = game.directory.path / "elsewhere";
    const auto file = [](const fs::path& at) { std::ofstream(at) << "half a picture"; };
    // Each row holds a name, the way to plant it and whether it is a leftover. A leftover is a
    // regular file with a single link, named with a dot, the picture's name, a hyphen and exactly
    // six letters or digits: a1B2c3 fits, a1B2c is too short, a1B2c3d too long, and a1B2c! has a
    // wrong sign.
    const std::tuple<const char*, std::function<void(const fs::path&)>, bool> planted[] = {
        {".shared img.png-a1B2c3", file, true},
        {".shared img.png-Zz9Yy8", file, true},
        {".shared img.png-a1B2c", file, false},
        {".shared img.png-a1B2c3d", file, false},
        {".shared img.png-a1B2c!", file, false},
        {"shared img.png-a1B2c3", file, false},
        {".other.png-a1B2c3", file, false},
        {"shared img.png.tmp", file, false},
        {".shared img.png-Link01", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }, false},
        {".shared img.png-Hard01", [&](const fs::path& at) { fs::create_hard_link(elsewhere, at); }, false},
        {".shared img.png-Fold01", [](const fs::path& at) { fs::create_directory(at); }, false},
    };
    // Read once for all rounds, as the comparison with now - 3600 below has to match to the
    // second.
    const std::time_t now = std::time(nullptr);
    // Only the first is stale. The last lies ahead of the clock, and its age of -60 s must not be
    // taken for a great one.
    const std::pair<const char*, std::time_t> changes[] = {
        {"an hour ago", now - 3600}, {"just now", now}, {"a minute ahead", now + 60}};
    for (const auto& [when, time] : changes) {
        SCOPED_TRACE(when);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Written before the planting, since a hard link can only be made to a file that exists.
        std::ofstream(elsewhere) << "someone's own file";
        std::set<std::string> kept = {"shared img.png"};
        for (const auto& [name, plant, isLeftover] : planted) {
            plant(folder / name);
            // The hard link shares its times with the file elsewhere, so both change; for the
            // symbolic link only the link does.
            SetLastChange(folder / name, time);
            // In the round of an hour ago the first two rows go and the other nine stay; in the
            // later rounds all eleven stay.
            if (!isLeftover || time != now - 3600)
                kept.insert(name);
        }
        // Giving a file to another user takes the superuser's rights, so this case runs only with
        // them. The name fits a leftover, but the file must stay at every age because its owner is
        // someone else.
        if (geteuid() == 0) {
            file(folder / ".shared img.png-Other1");
            ASSERT_EQ(chown((folder / ".shared img.png-Other1").c_str(), 65534, 65534), 0);
            SetLastChange(folder / ".shared img.png-Other1", time);
            kept.insert(".shared img.png-Other1");
        }

        game.Tap("Share");
        game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
        game.Tap("SheetAction3");
        game.Step();

        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        EXPECT_EQ(names, kept);
        EXPECT_TRUE(fs::is_symlink(folder / ".shared img.png-Link01"));
        EXPECT_TRUE((std::ostringstream() << std::ifstream(elsewhere).rdbuf()).str() == "someone's own file");
    }
    EXPECT_THAT(game.log.errors, IsEmpty());
}

TEST_F(Services, APictureThatCannotBeWrittenIsToldAsTheSheetTellsItsOwnFailures)
{
    namespace fs = std::filesystem;
    const fs::path folder = game.device.cacheDirectory;
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"a file in the folder's place", [&] { std::ofstream(folder) << "not a folder"; }},
        {"a folder that cannot be written",
         [&] {
             fs::create_directories(folder);
             // The folder can still be listed and entered, but no file can be made in it.
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fault();
        {
            // The superuser would write into the read-only folder regardless, and the second fault
            // would never occur. It has to live until the error is logged, as the writing may go
            // on after the tap has returned.
            const OrdinaryUser user;
            game.Tap("Share");
            game.AwaitAside([&] { return !game.log.errors.empty(); });
        }
        game.Step();
        // Emptying the record matters: the next round waits for a first error, and one left from
        // this round would end that wait at once.
        EXPECT_THAT(std::exchange(game.log.errors, {}), ElementsAre(HasSubstr("The picture cannot be shared")));
        EXPECT_TRUE(game.Shows("The picture could not be saved"));
        EXPECT_TRUE(game.Shows(folder.string()));
        game.Tap("SheetAction1");
        game.Step();
        EXPECT_FALSE(game.IsShown("SystemSheet"));
    }
    EXPECT_THAT(game.log.lines, testing::Not(testing::Contains(HasSubstr("Share result"))));
}

TEST_F(Services, TheReviewOffersItsPageOrSaysThatThereIsNone)
{
    // Installs a review for the given page, presses the first button of its sheet and returns the
    // message, which is read while the sheet is still up.
    const auto review = [&](const char* page) {
        platform::Platform::Ins().review = &game.Root().Add<platform::DesktopReview>(game.services, page);
        game.Tap("Review");
        game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
        const std::string message = game.TextOf("SheetMessage");
        game.Tap("SheetAction1");
        game.Step();
        return message;
    };
    EXPECT_THAT(review(""), HasSubstr("no review page"));
    EXPECT_THAT(game.services.opened, IsEmpty());
    game.services.canOpen = false;
    review("https://example.org/kelpo");
    // The page was asked for even though opening it failed; the failure shows in the log alone.
    EXPECT_THAT(game.services.opened, ElementsAre("https://example.org/kelpo"));
    EXPECT_THAT(game.log.errors, ElementsAre("PageNotOpened"));
}

TEST(Opening, PassesItsTargetAsOneArgumentAndReportsFailures)
{
    Stage stage;
    // Copied, because setenv may invalidate what getenv points to.
    const std::string oldPath = getenv("PATH");
    // With only the empty test directory on the path, the opener is found only once the test has
    // put one there.
    setenv("PATH", stage.directory.path.c_str(), 1);
    const auto open = [&](const std::string& target) {
        std::optional<bool> result;
        // The callback writes to a local variable, so this lambda must not return before it has
        // been called.
        stage.Root().Add<platform::DesktopOutside>().Open(target, [&](bool isOpen) { result = isOpen; });
        stage.RunUntil([&] {
            // The opener is a real process that stepping the stage does not hurry, so each check
            // grants it 30 ms of real time.
            usleep(30'000);
            return result.has_value();
        });
        return *result;
    };
    EXPECT_FALSE(open("no opener at all"));

    // Succeeds only for a single argument that equals the target. Splitting at the space would
    // give two arguments, and a shell in between would act on the semicolon and the $(c).
    std::ofstream(stage.directory.path / "xdg-open") << "#!/bin/sh\n[ $# = 1 ] && [ \"$1\" = 'a b; $(c)' ]\n";
    std::filesystem::permissions(stage.directory.path / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(open("a b; $(c)"));
    EXPECT_FALSE(open("something else"));
    // The environment belongs to the whole process, so later tests would otherwise search the
    // wrong path.
    setenv("PATH", oldPath.c_str(), 1);
}

} // namespace
