/*
 * Fills the item lists through Gfun, takes from them, sorts and counts them, and compares what is
 * left as display names such as "★Skin Cap[+10] x2". Every test gets a fixture with its own Game,
 * while gfun and pd refer to the shared Gfun and its live record. Add fills the lists, Rows reads
 * them back, and some tests also set worn items or quest finds straight in pd.
 */
#include "core/Gfun.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Inventory : public testing::Test
{
protected:
    std::vector<std::string> Rows(int sid) const
    {
        std::vector<std::string> rows;
        // Rows count from 1, so entry 0 is left out, and entries beyond haveItemNum are not looked
        // at.
        for (int row = 1; row <= pd.haveItemNum[sid]; ++row)
            rows.push_back(gfun.GetItemNameAddNum(pd.arrayID[sid].haveItemData[row]));
        return rows;
    }

    void Add(int id, int count, int hosei = 0)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(gfun.GetItemAtItemId(id, hosei));
    }

    Game game;
    Gfun& gfun = Gfun::Ins();
    Pd& pd = gfun.pd;
};

TEST_F(Inventory, GearStacksByBonusAndToolsTakeNone)
{
    Add(ItemSkinCap, 1);
    Add(ItemSkinCap, 2, 10);
    Add(ItemKariKari, 1);
    Add(ItemKariKari, 1, 20);
    Add(ItemRaggedPuzzle, 1);
    EXPECT_THAT(Rows(SidAtama), ElementsAre("Skin Cap", "★Skin Cap[+10] x2"));
    EXPECT_THAT(Rows(SidDougu), ElementsAre("Kari Kari x2"));
    EXPECT_THAT(Rows(SidKichouhin), ElementsAre("Ragged Puzzle"));
    EXPECT_EQ(pd.arrayID[SidAtama].haveItemData[1].name, "Skin Cap");
}

TEST_F(Inventory, RefusesFullStacksFullListsAndWhatIsNoItem)
{
    Add(ItemGoldOre, MaxStack);
    // Differing bonuses keep the claws from stacking, so this makes MaxItemRows - 1 rows.
    for (int hosei = 1; hosei < MaxItemRows; ++hosei)
        Add(ItemSkinClaws, 1, hosei);

    const auto before = pd.arrayID;
    // In turn: a full stack, a new row for a full list, and two ids that are no item.
    for (const int id : {ItemGoldOre, ItemWaterClaws, ItemNone, 150})
        EXPECT_FALSE(gfun.GetItemAtItemId(id, 0)) << id;
    EXPECT_TRUE(pd.arrayID == before);

    pd.soubiItemData[SlotMaeashi] = {}; // the worn claws held the thirtieth place
    EXPECT_TRUE(gfun.GetItemAtItemId(ItemWaterClaws, 0));
    EXPECT_FALSE(gfun.GetItemAtItemId(ItemWindClaws, 0));
}

TEST_F(Inventory, TakesFromTheFirstMatchingStackAndClosesTheGap)
{
    Add(ItemWindCap, 2, 30);
    Add(ItemWindCap, 3);
    Add(ItemSkinCap, 1);
    // With false the +30 stack is the first match and drops from 2 to 1; with true it is passed
    // over and the plain stack drops from 3 to 2.
    EXPECT_TRUE(gfun.LostItemAtItemId(ItemWindCap, 1, false));
    EXPECT_TRUE(gfun.LostItemAtItemId(ItemWindCap, 1, true));
    EXPECT_THAT(Rows(SidAtama), ElementsAre("★Wind Cap[+30]", "Wind Cap x2", "Skin Cap"));

    // Two plain caps cannot cover 99: the call returns false but still uses them up, so the next
    // one finds none.
    EXPECT_FALSE(gfun.LostItemAtItemId(ItemWindCap, 99, true));
    EXPECT_FALSE(gfun.LostItemAtItemId(ItemWindCap, 1, true));
    EXPECT_THAT(Rows(SidAtama), ElementsAre("★Wind Cap[+30]", "Skin Cap"));
    EXPECT_EQ(pd.arrayID[SidAtama].haveItemData[3], Gdb::Ins().blankItemData);
}

TEST_F(Inventory, SortsByIdWithTheLatestStrengthenedStackFirst)
{
    Add(ItemWindCap, 1);
    Add(ItemAluminumCap, 1);
    Add(ItemWindCap, 1, 20);
    Add(ItemWindCap, 1, 10);
    gfun.SortItem(SidAtama);
    EXPECT_THAT(Rows(SidAtama), ElementsAre("Aluminum Cap", "★Wind Cap[+10]", "★Wind Cap[+20]", "Wind Cap"));
}

TEST_F(Inventory, CountsWornItemsAndThisQuestsFinds)
{
    Add(ItemWaterCap, 2);
    pd.soubiItemData[SlotAtama] = {.id = ItemWaterCap, .hosei = 5};
    pd.soubiItemData[SlotDougu1] = pd.soubiItemData[SlotDougu2] = {.id = ItemGoldKey};
    // Two in the list and one worn make 3; true leaves out the worn +5 cap.
    EXPECT_EQ(gfun.Check_HaveItemNum(ItemWaterCap, false), 3);
    EXPECT_EQ(gfun.Check_HaveItemNum(ItemWaterCap, true), 2);
    EXPECT_EQ(gfun.Check_HaveItemNum(ItemGoldKey, true), 2);

    pd.nowBoukenGetItemId = {ItemGoldOre, ItemGoldOre, ItemSkinCap, ItemGoldOre, ItemGoldOre};
    pd.nowBoukenGetItemNum = 3;
    EXPECT_EQ(gfun.Check_NoeBouken_GetItemNum(ItemGoldOre), 2);
}

} // namespace
