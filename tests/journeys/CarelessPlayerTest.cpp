/*
 * Plays the game with seeded random input and fails when items appear or vanish without an
 * accepted reason, when an error is logged, or when the player can't get back to a working tab
 * bar. A component on the root node counts the items frame by frame and compares each count with
 * the one before, while the test body makes one random action after another. Closing the game ends
 * that component's use, so a new one is added after the next start and compared with the counts
 * kept from the old one.
 */
#include "core/Gfun.h"
#include "debug/DebugController.h"
#include "engine/Button.h"
#include "home/GouseiController.h"
#include "home/Panel01Controller.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using namespace std::chrono_literals;

// With a way home every 250 actions, a full run makes 16 of these checks besides the ones that
// begin a habit.
constexpr int ActionsPerRun = 4000;
constexpr int ActionsBetweenWaysHome = 250;

/// How many there are of each item and bonus: listed, worn, or picked for a synthesis.
using Census = std::map<std::pair<int, int>, int>;

// The bonus is part of the key, so a piece whose bonus changes counts as one item gone and another
// come. Moving a piece between list, body and synthesis leaves its total alone.
Census TakeCensus()
{
    Census census;
    const auto count = [&](const Gdb::ItemData& item) {
        if (item.id != ItemNone)
            census[{item.id, item.hosei}] += item.num;
    };
    for (const Gdb::ArrayItemData& list : Gfun::Ins().pd.arrayID)
        std::ranges::for_each(list.haveItemData, count);
    std::ranges::for_each(Gfun::Ins().pd.soubiItemData, count);
    const GouseiController& synthesis = GouseiController::Ins();
    std::ranges::for_each(std::array{synthesis.tmpSoubi1, synthesis.tmpSoubi2, synthesis.tmpKouseki}, count);
    return census;
}

/// Checks in every frame that items come and go only for a reason.
class Auditor : public engine::Component
{
public:
    // Counted on construction, so the first frame already has something to compare with. It must
    // stay declared above `whenLastWhole`, which copies it.
    Census current = TakeCensus();
    Census whenLastWhole = current;

    void Arrange() override
    {
        const Pd& pd = Gfun::Ins().pd;
        // Crafting, synthesis and gifts all come with a talk; the rest with a return or another phase.
        const Census before = std::exchange(current, TakeCensus());
        // True for the one frame in which the flag has dropped since the last look.
        const bool hasReturned = wasBack && !pd.fBoukenBack;
        // `wasTalking` excuses the frame right after a talk, when its items may only just show. An
        // excused change still becomes the new `current`, so the next frame is measured against
        // it.
        if (!Panel01Controller::Ins().isTalking && !wasTalking && !hasReturned && pd.NowPhase == MainPhase) {
            EXPECT_EQ(current, before);
        }
        wasTalking = Panel01Controller::Ins().isTalking;
        wasBack = pd.fBoukenBack;
        // Kept apart from `current` because a game closed in the middle of something may come back
        // as it last was when idle at home.
        if (Gfun::Ins().IsIdleAtHome())
            whenLastWhole = current;
    }

private:
    bool wasTalking = false;
    bool wasBack = Gfun::Ins().pd.fBoukenBack;
};

// The numeric values matter: they go into the seed of the dice and index the names of the runs.
enum class Progress { Early, Midway, Late };

class CarelessPlayer : public testing::TestWithParam<std::tuple<Progress, int>>
{
protected:
    void SetUp() override
    {
        const auto [progress, seed] = GetParam();
        game.random.Seed(seed);
        // Progress adds 0 to 2 to ten times the seed, so no two runs share their dice: seed 2
        // played late gives 22.
        dice = engine::MakeSeededRandom(seed * 10 + static_cast<int>(progress));
        if (progress != Progress::Early)
            SkipAhead(progress == Progress::Late);
        // Added after skipping ahead, whose gifts come without a talk and would fail the check.
        auditor = &game.Root().Add<Auditor>();
    }

    void SkipAhead(bool isLate)
    {
        game.EnterHome();
        DebugController& debug = DebugController::Ins();
        isLate ? debug.Goto_Danjon10_Kaihou() : debug.Goto_Danjon8_Kaihou();
        debug.test_GouseiMode();
        for (int copies = 0; copies < (isLate ? 30 : 2); ++copies) {
            debug.Get_AllSoubi();
            debug.Get_Onboro_Puzzle();
            debug.LevelUp();
        }
        // Late in the game the lists of gear are full, or all but full.
        for (int hosei = 1; isLate && hosei <= MaxItemRows; ++hosei)
            for (const int itemId : {ItemSkinCap, ItemDarkPoncho, ItemDarkClaws, ItemDarkBoots})
                Gfun::Ins().GetItemAtItemId(itemId, 3 * hosei);
        Gfun::Ins().pd.tonutoQuestState = isLate ? TonutoQuestOpen : TonutoQuestInvite;
        game.Restart();
    }

    // The upper bound has to be exclusive, as the result indexes lists by their size.
    int Roll(int count) { return dice->Int(0, count); }
    /// Anywhere but on the share button, whose sheet would come in its own time.
    engine::Vec2 Anywhere()
    {
        for (;;) {
            const engine::Vec2 point{dice->Float(0, engine::Canvas.width), dice->Float(0, engine::Canvas.height)};
            // The topmost node may be a child of the share button, so its parents are searched
            // too. A point that hits nothing is accepted.
            const engine::Node* hit = game.Engine().GetInput().HitTest(point);
            while (hit && hit->name != "Share")
                hit = hit->Parent();
            if (!hit)
                return point;
        }
    }

    /// One of the buttons within reach whose name begins so.
    std::optional<engine::Vec2> AnyButton(std::string_view prefix = "")
    {
        std::vector<engine::Vec2> targets;
        game.Root().ForEachShown([&](const engine::Node& node) {
            const bool isWanted = node.name.starts_with(prefix) && node.name != "Share";
            // A button counts only if a tap on its centre would reach that very node, which leaves
            // out those covered by a panel or sheet.
            if (isWanted && node.Get<engine::Button>() && game.Engine().GetInput().HitTest(CenterOf(node)) == &node)
                targets.push_back(CenterOf(node));
        });
        return targets.empty() ? std::nullopt : std::optional(targets[Roll(static_cast<int>(targets.size()))]);
    }

    /// Mostly on a button, so that the taps get somewhere.
    engine::Vec2 Aim() { return Roll(12) == 0 ? Anywhere() : AnyButton().value_or(Anywhere()); }

    /// Sets about something that takes too many right taps to happen by chance, and may lose interest halfway.
    void FollowAHabit()
    {
        static const std::vector<std::string_view> Habits[] = {
            {"HouseTab", "Synthesis", "PickKouseki", "Item", "PickerSelect", "PickSoubi1", "Category", "Item",
             "PickerSelect", "PickSoubi2", "Item", "PickerSelect", "Synthesize", "GouseiYes"},
            {"HouseTab", "Materials", "Text_Item", "Make"},
            {"QuestTab", "Welcome", "LogTab", "Results", "HouseTab", "Speak"},
            {"QuestTab", "ChooseDestination", "DestinationDecide", "Go", "BoukenStartYes"},
        };
        // The habits begin at a tab, so the tab bar has to be within reach first.
        FindTheWayHome();
        for (const std::string_view prefix : Habits[Roll(std::size(Habits))]) {
            // One chance in 25 at each step: the synthesis habit with its 14 steps is carried
            // through a little more than half the time.
            if (Roll(25) == 0)
                return;
            // A step with no matching button is passed over, and the habit goes on with the next.
            if (const auto target = AnyButton(prefix))
                game.TapAt(*target);
        }
    }

    /// Both fingers come down and lift within one frame.
    void TapTogether(engine::Vec2 one, engine::Vec2 other)
    {
        engine::Input& input = game.Engine().GetInput();
        // No frame passes between these calls, so the second press arrives before the game has
        // acted on the first.
        input.PointerDown(1, one);
        input.PointerDown(2, other);
        input.PointerUp(1, one);
        input.PointerUp(2, other);
        game.Step();
    }

    void CloseAndStartAgain()
    {
        // Copied by value, since `auditor` is pointed at a new component below.
        const Census current = auditor->current;
        const Census whole = auditor->whenLastWhole;
        game.Close();
        game.Start();
        auditor = &game.Root().Add<Auditor>();
        EXPECT_FALSE(game.IsShown("SystemSheet")) << game.TextOf("Root");
        EXPECT_THAT(auditor->current, testing::AnyOf(current, whole));
    }

    void DoSomething()
    {
        // Of 200 rolls, 134 are single taps and only 199 restarts the game, which makes about 20
        // restarts in 4000 actions.
        const int roll = Roll(200);
        const engine::Vec2 target = Aim();
        if (roll < 6) {
            FollowAHabit();
        } else if (roll < 140) {
            game.TapAt(target);
        } else if (roll < 150) {
            TapTogether(target, target);
        } else if (roll < 160) {
            TapTogether(target, Aim());
        } else if (roll < 170) {
            game.Drag("Root", Anywhere() - engine::Canvas.Center(), 1 + Roll(6));
        } else if (roll < 186) {
            game.Step(Roll(90));
        } else if (roll < 192) {
            // The focus stays as set until another roll changes it, so later actions may run
            // without it.
            game.Engine().SetFocus(Roll(2) == 0);
        } else if (roll < 194) {
            game.Engine().SetPaused(true);
            game.clock.Advance(1min * Roll(60));
            game.Engine().SetPaused(false);
        } else if (roll < 199) {
            // From 12 hours back to 27 hours ahead: the clock may also be turned backwards.
            game.clock.Advance(1h * (Roll(40) - 12));
        } else {
            CloseAndStartAgain();
        }
    }

    /// Backs out of whatever is open, with the buttons that a player would use, until the tab bar works.
    void FindTheWayHome()
    {
        constexpr const char* WaysOut[] = {
            "SheetAction3", "SheetAction1",  "AdClose",        "WarningOK",     "HardModeNo",   "BoukenStartNo",
            "RewardNo",     "GotoTitleNo",   "GouseiNo",       "TalkNo",        "EquipCancel",  "DestinationCancel",
            "PickerClose",  "CloseItemList", "CloseSynthesis", "CloseCrafting", "CloseRecords", "ResultEndButton",
            "ToumeiPanel",  "StartButton",   "ScenarioPhase",  "TalkBox"};
        game.Step(3); // for a sheet that is on its way
        game.RunUntil(
            [&] {
                // The first name in the list that can be tapped wins, so the order decides which
                // of several open things is closed first.
                const auto wayOut = std::ranges::find_if(WaysOut, [&](const char* name) { return game.CanTap(name); });
                if (wayOut != std::end(WaysOut))
                    game.Tap(*wayOut);
                return Gfun::Ins().IsIdleAtHome() && game.CanTap("LogTab");
            },
            400);
        // Being idle is not proof enough; the tab has to respond as well.
        game.Tap("LogTab");
        EXPECT_TRUE(game.IsShown("LogList")) << game.TextOf("Root");
    }

    Game game;
    std::unique_ptr<engine::RandomSource> dice;
    Auditor* auditor = nullptr;
};

TEST_P(CarelessPlayer, CannotBreakTheGame)
{
    // A failed EXPECT does not leave the test, so the loop looks for one itself.
    for (int action = 1; action <= ActionsPerRun && !HasFailure(); ++action) {
        SCOPED_TRACE(action);
        DoSomething();
        if (action % ActionsBetweenWaysHome == 0)
            FindTheWayHome();
        ASSERT_THAT(game.log.errors, testing::IsEmpty());
    }
}

std::string NameOfRun(const testing::TestParamInfo<CarelessPlayer::ParamType>& run)
{
    constexpr const char* Names[] = {"Early", "Midway", "Late"};
    return Names[static_cast<int>(std::get<0>(run.param))] + std::to_string(std::get<1>(run.param));
}

// Three stages with seeds 1 to 3, as the end of the range is exclusive: nine runs, from Early1 to
// Late3.
INSTANTIATE_TEST_SUITE_P(Journey, CarelessPlayer,
                         testing::Combine(testing::Values(Progress::Early, Progress::Midway, Progress::Late),
                                          testing::Range(1, 4)),
                         NameOfRun);

} // namespace
