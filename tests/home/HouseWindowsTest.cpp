/*
 * Works through the windows that open over the house: crafting, belongings, records and the
 * question before the title screen. Each test fills the save data, opens a window by its button
 * and checks the texts shown against the items and switches left behind. Recipes depend on story
 * switches, so these are set and the house redrawn before Materials is tapped.
 */
#include "home/House.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(House, CraftingNeedsEveryIngredientAndTradesThemForTheProduct)
{
    SwitchOnAndRedraw(SwFog);
    // The head light takes three plates and three screws. Two plates are refused as 02/03; with
    // the third, making it leaves no plate and one of the four screws.
    Give(ItemSmallPlate, 2);
    Give(ItemShortScrew, 4);
    game.Tap("Materials");
    EXPECT_THAT(game.Texts("Recipes"), ElementsAre("Head Light"));
    EXPECT_FALSE(game.IsShown("Make"));

    Tap({"Text_Item1", "Make"});
    EXPECT_THAT(game.Texts("Ingredient1"), ElementsAre("Small Plate", "02/03")); // a column each
    ExpectRefusal("Not enough ingredients!");

    Give(ItemSmallPlate);
    game.Tap("Make");
    EXPECT_THAT(HearOut().at(2), HasSubstr("[Head Light]"));
    EXPECT_THAT((std::array{Held(ItemSmallPlate), Held(ItemShortScrew), Held(ItemHeadLight)}), ElementsAre(0, 1, 1));
    EXPECT_EQ(pd().gameSwitch[SwHeadLight], SwitchOn);
    EXPECT_EQ(game.audio.Count("sounds/crafted"), 1);
}

TEST_F(House, CraftingTakesNothingWhenTheProductHasNoRoom)
{
    SwitchOnAndRedraw(SwFog);
    Give(ItemSmallPlate, 3);
    Give(ItemShortScrew, 3);
    // Two ways to have no room: first a full stack of the product itself, then, with that stack
    // gone, a list whose rows are all taken by other gear. Neither may use up the plates.
    Give(ItemHeadLight, MaxStack);
    Tap({"Materials", "Text_Item1", "Make"});
    ExpectRefusal("Head Full of items!");

    Gfun::Ins().LostItemAtItemId(ItemHeadLight, MaxStack, true);
    FillList(ItemSkinCap, MaxItemRows);
    game.Tap("Make");
    ExpectRefusal("Head Full of items!");
    EXPECT_EQ(Held(ItemSmallPlate), 3);
}

TEST_F(House, ARareOreIsExtractedOnlyOntoAStackWithRoom)
{
    SwitchOnAndRedraw(SwFog);
    SwitchOnAndRedraw(SwOreExtraction);
    game.random.intRule = [](int, int max) { return max - 1; }; // the draw for mithril
    // The draw favours mithril each time, yet it comes only when some is held and the stack is not
    // full; otherwise copper takes its place.
    for (const auto& [mithril, expected] :
         {std::pair{0, ItemCopperOre}, {1, ItemMithrilOre}, {MaxStack, ItemCopperOre}}) {
        // Tops up to the wanted count. The second pass ends with two mithril, so the third adds
        // MaxStack less two.
        Give(ItemMithrilOre, mithril - Held(ItemMithrilOre));
        // Relies on the parts having consecutive ids from the small plate to the long screw.
        for (int part = ItemSmallPlate; part <= ItemLongScrew; ++part)
            Give(part);
        const int before = Held(expected);
        Tap({"Materials", "Text_Item6", "Make"});
        HearOut();
        EXPECT_EQ(Held(expected), before + 1) << mithril;
    }
}

TEST_F(House, BelongingsAreListedInOrderUnderWhatIsWorn)
{
    Give(ItemWaterClaws, 2);
    // Given last but listed first, so the order does not follow arrival. The worn claws stand
    // above both, marked with E, and a bonus shows as a star and [+12].
    Give(ItemSkinClaws, 1, 12);
    Tap({"Belongings", "Category3", "Worn1"});
    EXPECT_THAT(game.Texts("Items"), ElementsAre("E Skin Claws", "★Skin Claws[+12]", "Water Claws x2"));
    EXPECT_THAT(game.TextOf("TalkBox"), HasSubstr("ATK+5"));
    game.Tap("CloseItemList");
    EXPECT_FALSE(IsLocked());
}

TEST_F(House, RecordsHideUnfoundTreasuresAndAFullCollectionCallsTheVoiceOfLight)
{
    pd().kirokuPlayTimeSpan = std::chrono::minutes(125);
    pd().boukenKiroku[Cave].getTakara[1] = {ItemSkinCap, false};
    Tap({"Records", "Image_Danjon1"});
    EXPECT_FALSE(game.IsShown("Image_Danjon2"));
    EXPECT_THAT(game.Texts("Treasure1"), ElementsAre("？？？？？？？？"));

    // Finding everything is not enough: the switch stays off until the altar's is on as well.
    // Image_All is then tapped again for the collection to be judged anew, and the voice is heard
    // after the records close.
    for (Gdb::ArrayBoukenKiroku& records : pd().boukenKiroku)
        for (Gdb::GetTakara& treasure : records.getTakara)
            treasure.fGet = true;
    game.Tap("Image_All");
    EXPECT_TRUE(game.Shows("2  hr 5 min"));
    EXPECT_EQ(pd().gameSwitch[SwAllTakara], SwitchOff);

    pd().gameSwitch[SwAltar] = SwitchOn;
    Tap({"Image_All", "CloseRecords"});
    EXPECT_TRUE(game.IsShown("VoiceOfLight"));
    game.Tap("Speak");
    EXPECT_THAT(HearOut().front(), HasSubstr("Voice of Light: "));
}

TEST_F(House, TheTitleButtonAsksFirst)
{
    Tap({"ToTitle", "GotoTitleNo"});
    EXPECT_EQ(pd().NowPhase, MainPhase);
    Tap({"ToTitle", "GotoTitleYes"});
    EXPECT_EQ(pd().NowPhase, StartPhase);
}
