/*
 * Pins the arithmetic that turns a level and the worn equipment into health, attack, defense,
 * speed and jump, and the steps between levels. Wear changes the equipment in gfun.pd, and At
 * computes a fresh status from it, so a test has to dress the cat before it asks for totals.
 */
#include "core/Gfun.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class StatusFormulas : public testing::Test
{
protected:
    // A new game already wears Skin Claws, which would add to the totals.
    StatusFormulas() { gfun.pd.soubiItemData = {}; }

    void Wear(int slot, int id, int hosei = 0)
    {
        gfun.pd.soubiItemData[slot] = Gdb::Ins().itemData[id];
        gfun.pd.soubiItemData[slot].hosei = hosei;
    }

    Gdb::MyStatus At(int lv) const
    {
        Gdb::MyStatus status{.lv = lv};
        gfun.Calc_KelpoStatus(status);
        gfun.Calc_HoseiStatus(status);
        return status;
    }

    /// Health, attack, defense, speed and jump.
    std::array<int, 5> TotalsAt(int lv) const
    {
        const Gdb::MyStatus status = At(lv);
        return {status.hp, status.TotalATK(), status.TotalDEF(), status.spd, status.jump};
    }

    Game game;
    // Bound after game is constructed, because members are initialized in the order they are
    // declared.
    Gfun& gfun = Gfun::Ins();
};

TEST_F(StatusFormulas, FollowsFromTheLevel)
{
    EXPECT_THAT(TotalsAt(1), ElementsAre(50, 2, 4, 0, 0));
    EXPECT_THAT(TotalsAt(10), ElementsAre(95, 11, 16, 0, 0));
    EXPECT_THAT(TotalsAt(99), ElementsAre(540, 102, 131, 2, 2));
}

TEST_F(StatusFormulas, StrengtheningAddsItselfAndItsBand)
{
    // Each row holds the bonus, then what it adds to health per piece, to attack and to defense.
    // At 50, attack gains 5 from the item, 50 from the bonus and 10 from the band, which makes 65;
    // at 49 there is no band yet, so 54.
    const int cases[][4] = {
        {49, 0, 54, 54}, {50, 10, 65, 60}, {94, 90, 189, 159}, {95, 100, 200, 170}, {99, 120, 224, 184}};
    for (const auto& [hosei, health, attack, defence] : cases) {
        Wear(SlotAtama, ItemSkinCap, hosei);
        Wear(SlotMaeashi, ItemSkinClaws, hosei);
        Wear(SlotDougu1, ItemKariKari, hosei); // a tool's bonus counts for nothing
        EXPECT_THAT(TotalsAt(1), ElementsAre(100 + 2 * health, 2 + attack, 4 + defence, 0, 0)) << hosei;
    }
}

TEST_F(StatusFormulas, StarsHaveACeilingButNoFloor)
{
    Wear(SlotAtama, ItemSteelCap);
    EXPECT_EQ(At(1).spd, -1);
    Wear(SlotAtama, ItemDivineCap);
    Wear(SlotMaeashi, ItemDivineClaws);
    EXPECT_EQ(At(99).spd, 4);
}

TEST_F(StatusFormulas, LevelDownUndoesExactlyOneLevel)
{
    for (const auto& [lv, exp] : {std::pair(1, 0), {2, 0}, {11, 90}, {40, 1040}}) {
        Gdb::MyStatus status = At(lv);
        gfun.LevelDown(status);
        // Level 1 has nothing below it and stays. The comparison covers the whole status, so each
        // total must match a cat that was at the lower level all along.
        Gdb::MyStatus expected = At(std::max(lv - 1, 1));
        expected.exp = exp;
        EXPECT_EQ(status, expected) << lv;
    }
}

TEST_F(StatusFormulas, TellsTheExperienceStillNeeded)
{
    // Level 1 takes 10 in all, so 3 leaves 7. A surplus gives 0 and not a negative number.
    EXPECT_EQ(gfun.GetNextLvExp({.lv = 1, .exp = 3}), "7");
    EXPECT_EQ(gfun.GetNextLvExp({.lv = 1, .exp = 15}), "0");
    EXPECT_EQ(gfun.GetNextLvExp({.lv = 99}), "-");
}

} // namespace
