/*
 * Checks what a rhythm play gives back to the quest that runs meanwhile: when the cat returns, how
 * far the quest's end moves, and which treasures are handed over. The first three tests play for a
 * while and then read the record or the result panel. The last sets the found slots and the random
 * draws by hand and asks for the items directly.
 */
#include "minigame/RhythmFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST_F(Rhythm, TheCatIsBackWhenThePlayHasMadeUpHisQuest)
{
    const struct
    {
        engine::TimeSpan left;
        int danjon;
        // Seconds of play until the cat is back. They differ between dungeons with the same time
        // left, and are 0 for a quest that is already over.
        float seconds;
    } cases[] = {{30min, SteelFort, 40}, {30min, Lighthouse, 83}, {30min, RoadOfDarkness, 118},
                 {30s, Cave, 80},        {0s, Cave, 0},           {-10min, Cave, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.left.count());
        Begin(each.left, each.danjon);
        game.audio.started.clear();
        player.PlayUntil([&] { return game.IsShown("FinishButton"); });
        EXPECT_NEAR(rhythm.tonutoBoukenTimeSec, each.seconds, 0.1);
        // One more second of play would let a second meow be heard, if there were one.
        player.Play(1);
        EXPECT_EQ(game.audio.Count("sounds/meow"), 1);
        EXPECT_TRUE(game.IsShown("SignBack") && !game.IsShown("SignAway"));
    }
}

TEST_F(Rhythm, TheResultNeverMovesTheQuestsEndLater)
{
    const struct
    {
        engine::TimeSpan left;
        float secondsPlayed;
        int minutes;
        // How far the quest's end moves forward: one minute less than the minutes credited, but
        // never below zero, so 59 gives 58 while both 1 and 0 give 0.
        engine::TimeSpan nearer;
        const char* comment;
    } cases[] = {
        {40min, 0.5f, 0, 0min, "Has 0 minutes"},     {40min, 1.5f, 1, 0min, "Has 1 minutes"},
        {80min, 29.7f, 59, 58min, "Has 59 minutes"}, {200min, 25.05f, 125, 124min, "Has 2 time and 5 minutes"},
        {-10min, 9, 0, 0min, "Has 0 minutes"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.comment);
        Begin(each.left);
        const engine::DateTime end = pd.EndTime;
        // Starting from 7 instead of 0 shows that the minutes are added to the record and do not
        // replace it.
        pd.kirokuTonutoPlayTime = 7;
        player.Play(each.secondsPlayed);
        rhythm.Disp_GameClear();
        game.Tap("ToumeiPanel");
        EXPECT_EQ(end - pd.EndTime, each.nearer);
        EXPECT_EQ(pd.kirokuTonutoPlayTime, 7 + each.minutes);
        EXPECT_THAT(game.TextOf("ResultTime"), HasSubstr(each.comment));
    }
}

TEST_F(Rhythm, FinishingBringsTheCatHomeAndSavesTheItems)
{
    Begin();
    // The combo grows as play goes on, so the button has to be out by the time it stands at 60.
    player.PlayUntil([&] { return game.IsShown("FinishButton") && rhythm.comboCount == 60; });
    game.Tap("FinishButton");
    game.Tap("ToumeiPanel");
    EXPECT_EQ(pd.EndTime, game.clock.now - 1min);
    // The combos of 10, 20 and 50, and 100,000 points.
    const int item = pd.boukenKiroku[Cave].getTakara[6].itemId;
    // Sixty perfect strikes pay 100 times the combo up to 9, which is 4,500, and after that 100
    // times the combo rounded down to tens: 150,000 for strikes 10 to 59 and 6,000 for the
    // sixtieth.
    EXPECT_EQ(game.TextOf("Result"), "Grandpa's Score: 160500\nGrandpa's Combo: 60\nGrandpa's Treasure: 4\n\n" +
                                         Gfun::Ins().localizeItemName(item) + " x4\n");
    game.Step(2);
    game.Kill();
    game.Start();
    // After the new start the record is fetched through Gfun again, so these values come from the
    // save.
    EXPECT_EQ(Gfun::Ins().Check_HaveItemNum(item, false), 4);
    EXPECT_EQ(Gfun::Ins().pd.kirokuTonutoHighScore, 160500);
    EXPECT_LT(Gfun::Ins().pd.EndTime, game.clock.now);
}

TEST_F(Rhythm, TreasuresComeFromTheSlotsThatTheCatHasFound)
{
    // Slot n holds item 100 + n, but for the puzzle in slot 5.
    const auto itemOf = [](int slot) { return slot == 5 ? ItemRaggedPuzzle : 100 + slot; };
    const struct
    {
        const char* name;
        std::vector<int> found;
        // One draw for each treasure, matched against the weights of the found slots in order.
        // With slots 6 and 7 found, 1 to 2000 gives slot 6 and 2001 to 4000 slot 7. Slots 1 to 4
        // cover 800 each: in the case of turns the second 1 meets slot 1 again too early and
        // yields slot 6, and only after all four have come does the last 1 give slot 1 once more.
        std::deque<double> draws;
        std::vector<std::pair<int, int>> listed; // slot and count
        // A stack ends at 99, so with 98 held just one of three treasures is kept and listed, and
        // with 99 none.
        int heldOfSlot6 = 0;
    } cases[] = {
        {"nothing found", {}, {1, 100}, {{6, 2}}},
        {"only slots without weight", {8, 10}, {1, 100}, {{6, 2}}},
        {"in the order of coming", {6, 7}, {2001, 2000, 4000}, {{7, 2}, {6, 1}}},
        {"the first four in turns", {1, 2, 3, 4}, {1, 1, 801, 1601, 2401, 1}, {{1, 2}, {6, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"no second turn with one missing", {1, 2}, {1, 801, 1}, {{1, 1}, {2, 1}, {6, 1}}},
        {"one puzzle at most", {5}, {1, 1}, {{5, 1}, {6, 1}}},
        {"a stack that fills up", {6}, {1, 1, 1}, {{6, 1}}, 98},
        {"a full stack", {6}, {1}, {}, 99},
    };
    Gfun& gfun = Gfun::Ins();
    const auto belongings = std::pair(pd.arrayID, pd.haveItemNum);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Puts back the belongings from before the first case, because items left from an earlier
        // one would change the limits on puzzles and stacks.
        std::tie(pd.arrayID, pd.haveItemNum) = belongings;
        for (int held = 0; held < each.heldOfSlot6; ++held)
            gfun.GetItemAtItemId(itemOf(6), 0);
        for (int slot = 1; slot <= TakaraSlotCount; ++slot)
            pd.boukenKiroku[Cave].getTakara[slot] = {itemOf(slot), std::ranges::count(each.found, slot) > 0};
        game.random.queued = each.draws;
        rhythm.takaraCount = static_cast<int>(each.draws.size());

        // This call both hands over the items and returns their list, so it is made once per case.
        const std::string list = rhythm.Get_DanjonItem();
        std::string expected;
        for (const auto& [slot, count] : each.listed) {
            expected += gfun.localizeItemName(itemOf(slot)) + " x" + std::to_string(count) + "\n";
            // Adding heldOfSlot6 for any slot is right here, because the cases that hold some in
            // advance list nothing but slot 6.
            EXPECT_EQ(gfun.Check_HaveItemNum(itemOf(slot), false), count + each.heldOfSlot6);
        }
        EXPECT_EQ(list, expected);
    }
}

} // namespace
