#pragma once

#include "home/LocalizeController.h"
#include "quest/DanjonScript.h"
#include "quest/QuestState.h"
#include "support/Game.h"

#include <gmock/gmock.h>

#include <span>

/// A game in which a test puts the cat straight into a dungeon and reads back the log.
/// Unless a test scripts them, integer draws come out at their highest and real ones in the middle of their range:
/// no chance comes true, rats drop nothing and a blow does exactly its base damage.
class QuestTest : public testing::Test
{
protected:
    /// An integer draw that must be asked for from 1 to `outOf`.
    struct Draw
    {
        int value;
        int outOf;
    };

    QuestTest();
    void TearDown() override;

    /// Forgets everything since the start: a new game, with a healthy cat in nothing at all on a dungeon's floor.
    void Enter(int danjon, int floor = 1);
    /// Puts the items into the slots where they belong, tools in the order given.
    static void Wear(const std::vector<int>& items);
    /// Gives the cat at home the items and the level, as the quest tab would before he leaves.
    static void PrepareAtHome(int level, const std::vector<int>& items, int hosei);
    static DanjonScript& Script(int danjon);

    /// The next integer draws, in this order and with these ranges. All must have been used by the next Enter.
    void Expect(const std::vector<Draw>& draws) { expected.assign(draws.begin(), draws.end()); }
    void UseSeed(std::uint32_t seed);

    static std::span<const Gdb::BoukenData> Rows();
    static std::vector<std::string> Messages();
    static std::vector<int> Finds();
    /// The rows in a word each, a battle as one: "stage:18>1 text fight:21 chest".
    /// The number after a colon is the icon, the one after ">" the switch that the row names.
    static std::string Outline();

    Game game;
    Pd& pd = quest::Player();
    DanjonEventController& events = quest::Events();
    Gdb::MyStatus& kelpo = quest::Kelpo();

private:
    int NextDraw(int min, int max);

    std::deque<Draw> expected;
    const decltype(Pd::boukenKiroku) newRecords = pd.boukenKiroku;
    const decltype(Pd::arrayID) newBelongings = pd.arrayID;
};
