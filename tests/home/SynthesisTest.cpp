/*
 * Merges two pieces of gear with an ore in the synthesis window and checks what comes out, what is
 * used up and what is refused. Picked items leave their lists while the window is open, so rows
 * move up between picks, and cancelling or saving must still account for them. Open has to come
 * before Pick.
 */
#include "home/House.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Synthesis : public House
{
protected:
    void Open()
    {
        // The Synthesis button depends on this switch, so the house is redrawn with it before the
        // tap.
        SwitchOnAndRedraw(SwKouseki);
        game.Tap("Synthesis");
    }

    /// Picks the ore first, as the second list depends on it.
    void Pick(const char* first, const char* second)
    {
        Tap({"PickKouseki", "Item1", "PickerSelect", "PickSoubi1", first, "PickerSelect", "PickSoubi2", second,
             "PickerSelect"});
    }

    static std::vector<std::string> Caps()
    {
        // Rows count from 1, and haveItemNum tells how many are in use. The names come with their
        // count or bonus, as the player reads them.
        std::vector<std::string> rows;
        for (int row = 1; row <= pd().haveItemNum[SidAtama]; ++row)
            rows.push_back(Gfun::Ins().GetItemNameAddNum(pd().arrayID[SidAtama].haveItemData[row]));
        return rows;
    }
};

} // namespace

TEST_F(Synthesis, TheBonusGrowsByTheSecondPieceAndTheOre)
{
    // The second piece here is plain, so only the ore adds to the bonus. With mithril,
    // SynthesizeAll uses two ores and two plain caps for 1 + 2 x 3 = 7, while 97 + 3 stops at 99
    // and changes the star.
    const struct
    {
        int ore;
        int firstBonus;
        const char* button;
        std::vector<std::string> caps;
        int oresLeft;
    } cases[] = {
        {ItemCopperOre, 1, "SynthesizeOne", {"Skin Cap x2", "★Skin Cap[+2]"}, 1},
        {ItemGoldOre, 1, "SynthesizeOne", {"Skin Cap x2", "★Skin Cap[+3]"}, 1},
        {ItemGoldOreSp, 1, "SynthesizeAll", {"Skin Cap", "★Skin Cap[+3]"}, 0},
        {ItemMithrilOre, 1, "SynthesizeAll", {"Skin Cap", "★Skin Cap[+7]"}, 0},
        {ItemMithrilOre, 97, "SynthesizeOne", {"Skin Cap x2", "☆Skin Cap[+99]"}, 1},
    };
    const auto emptyLists = pd().arrayID;
    for (const auto& merge : cases) {
        // The lists and their row counts describe each other, so both are reset before each case.
        pd().arrayID = emptyLists;
        pd().haveItemNum = {};
        Give(ItemSkinCap, 1, merge.firstBonus);
        Give(ItemSkinCap, 3);
        Give(merge.ore, 2);
        Open();
        Pick("Item1", "Item1");
        Tap({merge.button, "GouseiYes"});
        EXPECT_THAT(HearOut().at(2), HasSubstr(merge.caps.back() + " is completed by combining"));
        EXPECT_EQ(Caps(), merge.caps);
        EXPECT_EQ(Held(merge.ore), merge.oresLeft);
    }
}

TEST_F(Synthesis, OnlySomeOresJoinDifferentItemsAndAWornPieceStaysWorn)
{
    Give(ItemWaterClaws, 1, 4);
    Give(ItemCopperOre);
    Give(ItemCopperOreSp);
    Open();
    // With no ore picked, the second list does not offer the water claws to go with the skin
    // claws.
    Tap({"PickSoubi1", "Category3", "Worn1", "PickerSelect", "PickSoubi2"});
    EXPECT_FALSE(game.IsShown("Item1"));

    Tap({"PickerClose", "PickKouseki", "Item2", "PickerSelect", "PickSoubi2", "Item1", "PickerSelect"});
    // Changing the ore after both pieces are picked must not get round the rule, so it is checked
    // again when synthesis is asked for.
    Tap({"PickKouseki", "Item1", "PickerSelect", "SynthesizeOne"});
    ExpectRefusal("cannot be combined with Ore: Copper Ore!");

    // The copper ore is picked and out of the list, so Item1 is now the special one, as the counts
    // at the end confirm. The worn claws take over the +4 without leaving their slot.
    Tap({"PickKouseki", "Item1", "PickerSelect", "SynthesizeOne", "GouseiYes"});
    EXPECT_EQ(pd().soubiItemData[SlotMaeashi].hosei, 4);
    EXPECT_THAT((std::array{Held(ItemWaterClaws), Held(ItemCopperOre), Held(ItemCopperOreSp)}), ElementsAre(0, 1, 0));
}

TEST_F(Synthesis, RefusesPicksThatWouldWasteOrDuplicateGear)
{
    Give(ItemSkinClaws, 1, MaxHosei);
    Open();
    game.Tap("PickSoubi2");
    ExpectRefusal("select equipment 1 first");
    Tap({"PickSoubi1", "Category3", "Worn1", "PickerSelect"});
    ExpectRefusal("Skin Claws that has already been strengthened");
    // The picker is still open after the refusal, so another row can be chosen at once. A piece at
    // the highest bonus may be picked but is refused at synthesis, even before the missing ore and
    // second piece are mentioned.
    Tap({"Item1", "PickerSelect", "SynthesizeOne"});
    ExpectRefusal("cannot be stronger than this");

    game.Tap("CloseSynthesis");
    SendCatAway();
    Tap({"Synthesis", "PickSoubi1", "Category3", "Worn1", "PickerSelect"});
    ExpectRefusal("Because it is in QUEST");
}

TEST_F(Synthesis, PickedItemsOutliveARefusalASaveAndAPowerCut)
{
    Give(ItemSkinCap);
    Open();
    Tap({"PickSoubi1", "Item1", "PickerSelect", "SynthesizeOne"});
    ExpectRefusal("Choose items to synthesize!");
    EXPECT_TRUE(IsLocked());

    // The cap is still picked when the game is saved and killed, so the save must count it among
    // the belongings or it would be lost.
    Gfun::Ins().SaveGameData();
    game.Kill();
    game.Start();
    EXPECT_EQ(Held(ItemSkinCap), 1);
}

TEST_F(Synthesis, CancellingGivesEverythingBackEvenToAFullListBesideAWornPiece)
{
    FillList(ItemSkinCap, MaxItemRows);
    pd().soubiItemData[SlotAtama] = Gdb::Ins().itemData[ItemSkinCap];
    Give(ItemCopperOre);
    // The second piece comes once from the list and once from the cat's head. Both rounds must end
    // with the same full list, the cap still worn and the ore returned.
    for (const char* second : {"Item1", "Worn1"}) {
        Open();
        Pick("Item1", second);
        game.Tap("CloseSynthesis");
        EXPECT_EQ(pd().haveItemNum[SidAtama], MaxItemRows);
        EXPECT_EQ(pd().soubiItemData[SlotAtama].id, ItemSkinCap);
        EXPECT_EQ(Held(ItemCopperOre), 1);
    }
}

TEST_F(Synthesis, InAFullListTheResultNeedsTheRowOfTheUsedCopies)
{
    // One synthesis takes two of the three caps, so their row stays occupied and the result has
    // nowhere to go. With two ores, SynthesizeAll takes all three, which frees the row for the +2
    // cap.
    Give(ItemSkinCap, 3);
    FillList(ItemWaterCap, MaxItemRows);
    Give(ItemCopperOre, 2);
    Open();
    Pick("Item1", "Item1");
    game.Tap("SynthesizeOne");
    ExpectRefusal("Head Full of items!");

    Tap({"SynthesizeAll", "GouseiYes"});
    EXPECT_EQ(Caps().back(), "★Skin Cap[+2]");
    EXPECT_EQ(Held(ItemSkinCap), 1);
}
