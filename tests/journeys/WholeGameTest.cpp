/*
 * Plays the story by tapping from the title screen and checks the record that results. The first
 * journey takes the opening step by step, meeting each refusal before doing what it asks, and then
 * hands over to a ScriptedPlayer. The second gives one player the whole game, up to its three
 * endings.
 */
#include "core/Gfun.h"
#include "journeys/ScriptedPlayer.h"
#include "support/Actions.h"

#include <gmock/gmock.h>

namespace {

// Asks Gfun anew at each call, so what is read after a Restart is the record then in use.
const Pd& Record()
{
    return Gfun::Ins().pd;
}

TEST(Journey, FromANewGameToTheRescueOfChami)
{
    Game game;
    // Tries to depart and returns the message shown instead. The text has to be read before the
    // tap on WarningOK dismisses it.
    const auto refusal = [&] {
        game.Tap("QuestTab");
        game.Tap("Go");
        const std::string message = game.TextOf("Warning/Message");
        game.Tap("WarningOK");
        return message;
    };
    game.WaitForFade();
    game.Tap("StartButton");
    actions::ReadStory(game);
    EXPECT_EQ(refusal(), "Choose a destination!");

    actions::ChooseDestination(game, Cave, 5);
    actions::Depart(game);
    // The ten minutes go by before the restart, so 19 whole minutes left show that the same quest
    // is still under way: one begun afresh would show about ten more.
    game.clock.Advance(std::chrono::minutes(10));
    game.Restart();
    EXPECT_THAT(game.TextOf("TimeLeft"), testing::StartsWith("19 min "));
    actions::WelcomeBack(game);
    // The switch may take several quests to come on; the limit of 20 keeps bad luck from making
    // the loop endless.
    while (Record().gameSwitch[SwRageRat] == SwitchOff && Gfun::Ins().Calc_TotalBoukenNum() < 20) {
        actions::Depart(game);
        actions::WelcomeBack(game);
    }

    EXPECT_EQ(refusal(), "Let's take a look at the previous quest record.");
    actions::ReadLog(game);
    EXPECT_EQ(refusal(), "Talk to Grandpa before you go on your quest.");
    game.Tap("HouseTab");
    game.Tap("Speak");
    actions::Listen(game);
    EXPECT_EQ(Wardrobe::Held(ItemSleepPowder), 1);

    ScriptedPlayer(game).PlayUntil([] { return Record().gameSwitch[SwChami] == SwitchOn; });
    EXPECT_EQ(Wardrobe::Held(ItemSleepPowder), 0);
    EXPECT_EQ(Wardrobe::Held(ItemRedGem), 1);
    EXPECT_TRUE(Record().fOpenDanjon[SeasideHideout]);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(Journey, TheWholeGameToItsThreeEndings)
{
    Game game;
    ScriptedPlayer player(game);
    // All three calls share one player, so the printed counts are totals since the game began.
    const auto playTo = [&](const char* ending, const std::function<bool()>& isSeen) {
        player.PlayUntil(isSeen);
        std::printf("%s: %d quests (%d collapses), %ld hours of quests, level %d\n", ending, player.quests,
                    player.collapses, std::chrono::floor<std::chrono::hours>(Record().kirokuPlayTimeSpan).count(),
                    Record().KelpoStatus.lv);
    };
    playTo("Normal ending", [] { return Record().gameSwitch[SwNormalEnding] == SwitchOn; });
    playTo("True ending", [] { return Record().isShowTrueEnding; });
    playTo("True ending on the hard level", [] { return Record().isShowMuzuiTrueEnding; });

    // Restarting first makes the checks of the record below read what was saved, not what was
    // merely in memory.
    game.Restart();
    EXPECT_EQ(std::ranges::count(Record().scenarioStatus, ScenarioShown), TrueEndingScenes.last);
    EXPECT_EQ(game.audio.Count("music/ending"), 3);
    EXPECT_EQ(Gfun::Ins().Calc_TotalBoukenNum(), player.quests);
    EXPECT_GT(Record().kirokuTonutoHighScore, 0);
    EXPECT_GT(player.wardrobe.crafts, 0);
    EXPECT_GT(player.wardrobe.syntheses, 0);
    EXPECT_GT(player.restarts, 0);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

} // namespace
