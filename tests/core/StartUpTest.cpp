/*
 * Drives a simulated game through starting, restarting, losing focus and closing, and checks what
 * it then shows and what its record holds. The StartUp tests begin from a plain Game or from one
 * with startsAtOnce off, which StartFromJson gives a record written as JSON. The Leaving tests
 * start at home, count saves through a hook in SaveFile::systemCalls, and learn from a mark in the
 * record which moment a restart brought back.
 */
#include "core/Gfun.h"
#include "core/SaveFiles.h"
#include "core/save/SaveFile.h"
#include "home/LocalizeController.h"

#include <gmock/gmock.h>

namespace {

Pd& pd()
{
    return Gfun::Ins().pd;
}

TEST(StartUp, ANewGameShowsTheTitleAndWritesNothing)
{
    Game game;
    game.WaitForFade();
    EXPECT_TRUE(game.Shows("Kelpo Quest"));
    EXPECT_THAT(game.audio.started, testing::ElementsAre("music/title"));
    EXPECT_EQ(pd().soubiItemData[SlotMaeashi].name, "Skin Claws");
    EXPECT_TRUE(pd().fOpenDanjon[Cave]);
    EXPECT_FALSE(pd().fOpenDanjon[SeasideHideout]);
    game.Close();
    // Looked for after Close, so that a save made on closing would be noticed too.
    EXPECT_FALSE(exists(game.SaveFile()));
}

TEST(StartUp, ChoosesTheLanguage)
{
    const struct
    {
        // A language in the record wins over the device's. With an empty record "ja" and "zh" are
        // followed, while "vi" and "fr" give English. A stored "JA" gives English and not the
        // device's Japanese, since case counts. A record with fFirstSelectDanjon set but no
        // language gives Japanese.
        const char *device, *save, *code, *cursor;
    } cases[] = {
        {"ja", "{}", "ja", "CursorJapanese"},
        {"zh", "{}", "zh", "CursorChinese"},
        {"vi", "{}", "en", "CursorEnglish"},
        {"fr", "{}", "en", "CursorEnglish"},
        {"ja", R"({"useLanguage":"vi"})", "vi", "CursorVietnamese"},
        {"ja", R"({"useLanguage":"JA"})", "en", "CursorEnglish"},
        {"en", R"({"fFirstSelectDanjon":true})", "ja", "CursorJapanese"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.device) + each.save);
        Game game({.deviceLanguage = each.device, .startsAtOnce = false});
        StartFromJson(game, each.save);
        EXPECT_EQ(pd().useLanguage, each.code);
        EXPECT_EQ(LanguageCodes[LocalizeController::Ins().LanguageID], each.code);
        EXPECT_TRUE(game.IsShown(each.cursor));
    }
}

TEST(StartUp, ALanguageButtonRelabelsScreenAndItemsAndLasts)
{
    Game game;
    game.WaitForFade();
    // Taken before the language changes, so that a name already in the record has to be replaced.
    Gfun::Ins().GetItemAtItemId(ItemCopperOre, 0);
    game.Tap("Vietnamese");
    EXPECT_EQ(game.Texts("StartButton").at(0), "Bắt đầu nhiệm vụ");
    EXPECT_FALSE(game.IsShown("CursorEnglish"));
    EXPECT_EQ(pd().arrayID[SidZairyo].haveItemData[1].name, "Quặng đồng");
    EXPECT_EQ(pd().soubiItemData[SlotMaeashi].name, "Móng vuốt da");

    game.EnterHome();
    game.Restart();
    EXPECT_TRUE(game.IsShown("MainPhase"));
    EXPECT_EQ(pd().useLanguage, "vi");
}

TEST(StartUp, EntersTheStoredPhaseOrLeavesAWorkingTitle)
{
    Game game({.startsAtOnce = false});
    // The first entry spells out its type because the bare braces of the others give the compiler
    // nothing to deduce it from.
    for (const auto& [phase, isHome] : {std::pair<std::string, bool>("", false),
                                        {"MainPhase", true},
                                        {"TonutoPhase", true},
                                        {"ScenarioPhase", false},
                                        {"mainphase", false}}) {
        StartFromJson(game, R"({"NowPhase":")" + phase + "\"}");
        EXPECT_EQ(game.IsShown("MainPhase"), isHome) << phase;
        EXPECT_EQ(game.CanTap("StartButton"), !isHome) << phase;
    }
}

TEST(StartUp, ToleratesOddSettings)
{
    Game game({.startsAtOnce = false});
    StartFromJson(game, R"({"NowPhase":"MainPhase","TalkWait":0.15,"GameLevel":7,"mainActivePanel":9})");
    // The f matters: 0.15 as a double differs from the nearest float, so comparing with a plain
    // 0.15 would fail.
    EXPECT_EQ(pd().TalkWait, 0.15f);
    EXPECT_EQ(pd().GameLevel, 7);
    EXPECT_THAT(game.audio.started, testing::ElementsAre("music/home"));
}

TEST(StartUp, ThePurpleGemOpensTheTopOfDragonMountain)
{
    Game game;
    for (const auto& [state, floors] : {std::pair(SwitchPending, 8), {SwitchOn, 10}}) {
        pd().gameSwitch[SwPurpleGem] = state;
        // The switch is set straight in the record, so it has to be saved before the restart that
        // works out the floors anew.
        Gfun::Ins().SaveGameData();
        game.Restart();
        EXPECT_EQ(Gdb::Ins().DanjonMaxKaisou[DragonMountain], floors);
    }
}

// As when the clock was a day ahead at the departure and is right again. The cat's quest to the cave takes 6 minutes.
TEST(StartUp, AQuestEndFurtherAheadThanTheQuestItselfIsBroughtIn)
{
    Game game({.startsAtOnce = false});
    for (const auto& [end, due] : {std::pair{"2024/05/16 12:00:10", "2024/05/15 12:06:00"},
                                   {"2024/05/15 12:06:00", "2024/05/15 12:06:00"},
                                   {"2024/05/15 12:04:00", "2024/05/15 12:04:00"}}) {
        SCOPED_TRACE(end);
        // Set again in each round before the record is loaded, as the end is judged against it:
        // 12:00:00 and 6 minutes make 12:06:00. The first end is pulled back to that, and the
        // second, exactly on the limit, stays.
        game.clock.now = *engine::DateTime::Parse("2024/05/15 12:00:00");
        StartFromJson(game, std::string(R"({"NowPhase":"MainPhase","mainActivePanel":2,"fBoukenchu":true,)") +
                                R"("BoukenDanjonNumber":1,"BoukenMokuhyouKaisou":1,"tmpKelpoStatus":{"lv":1},)" +
                                R"("strEndTime":")" + end + "\"}");
        EXPECT_EQ(pd().EndTime.ToString(), due);
        // An empty prefix matches any text, so the time left is checked only for the end that was
        // changed.
        EXPECT_THAT(game.TextOf("TimeLeft"), testing::StartsWith(std::string(end) == due ? "" : "5 min "));
        game.Engine().SetFocus(false);
        ASSERT_EQ(game.services.scheduled.size(), 1u);
        const auto early = pd().EndTime - game.services.scheduled[0].fireTime;
        EXPECT_TRUE(early >= std::chrono::seconds(0) && early < std::chrono::seconds(1));
    }
}

/// On the home screen, with a mark in the record by which a test tells which moment was saved.
class Leaving : public testing::Test
{
protected:
    Leaving()
    {
        game.EnterHome();
        mark() = 1;
        // Lets the game pass an idle frame with the mark at 1. The hook comes after it, so saves
        // made while setting up are not counted.
        game.Step();
        SaveFile::systemCalls.rename = [this](const char* from, const char* to) {
            ++saves;
            return std::rename(from, to);
        };
    }
    // This body runs before game and saves are destroyed, so a save during the game's own
    // destruction no longer reaches a hook that holds this.
    ~Leaving() override { SaveFile::systemCalls = {}; }

    static int& mark() { return pd().onboroPlayCount; }

    Game game;
    int saves = 0;
};

TEST_F(Leaving, TheBackgroundSavesOnceAndOnlyWhenIdleAtHome)
{
    const auto awayAndBack = [&] {
        game.Engine().SetFocus(false);
        game.Engine().SetPaused(true);
        game.Engine().SetPaused(false);
        game.Engine().SetFocus(true);
        // Hands back the count and zeroes it, so each call reports only its own saves. Losing
        // focus and pausing together must make one.
        return std::exchange(saves, 0);
    };
    EXPECT_EQ(awayAndBack(), 1);
    Gfun::Ins().ShowWarning("Wait");
    EXPECT_EQ(awayAndBack(), 0);
    Gfun::Ins().HideWarning();
    Gfun::Ins().GotoStartPhase();
    EXPECT_EQ(awayAndBack(), 0);
    game.WaitForFade();
    game.EnterHome();
    game.Close();
    EXPECT_EQ(saves, 1);
}

TEST_F(Leaving, ClosingAnUnfocusedWindowSavesWhatHappenedSince)
{
    game.Engine().SetFocus(false);
    mark() = 2;
    game.Step();
    game.Restart();
    EXPECT_EQ(mark(), 2);
}

TEST_F(Leaving, ClosingInTheMiddleOfSomethingSavesTheLastIdleMoment)
{
    const std::function<void()> interruptions[] = {[] { Gfun::Ins().ShowWarning("Wait"); },
                                                   [] { Gfun::Ins().GotoScenarioPhase(); }};
    for (const auto& interrupt : interruptions) {
        const int idle = ++mark();
        pd().arrayBD[2].boukenData[1].message = "Meow";
        game.Step();
        interrupt();
        // Written when the game is no longer idle, so it must not come back. In the first round
        // the mark goes from 1 to 2, then to -1, and the restart has to bring back 2.
        mark() = -1;
        game.Step(3);
        game.Restart();
        EXPECT_EQ(mark(), idle);
        EXPECT_EQ(pd().arrayBD[2].boukenData[1].message, "Meow");
        EXPECT_TRUE(game.IsShown("MainPhase"));
    }
}

TEST_F(Leaving, ClosingNeverUndoesALaterSave)
{
    Gfun::Ins().GotoStartPhase();
    mark() = 2;
    // Newer than the last idle moment, whose mark is 1. Writing that moment on closing would bring
    // the 1 back.
    Gfun::Ins().SaveGameData();
    game.Step();
    game.Restart();
    EXPECT_EQ(mark(), 2);
}

TEST_F(Leaving, ClosingWhileTheCatSetsOffKeepsTheQuestWithItsLog)
{
    Gdb::Ins().isEventing = true;
    game.Step();
    pd().fBoukenchu = true;
    pd().tmpKelpoStatus = pd().KelpoStatus;
    // Far enough ahead that the quest is still running after the restart.
    pd().EndTime = game.clock.now + std::chrono::minutes(5);
    pd().rirekiTurn[1] = 1;
    pd().arrayBD[1].boukenData[1].message = "Off we go";
    game.Step();
    game.Restart();
    EXPECT_EQ(pd().QuestState(), QuestRunning);
    EXPECT_EQ(pd().arrayBD[1].boukenData[pd().rirekiTurn[1]].message, "Off we go");
}

} // namespace
