/*
 * Checks what a quest's ordinary events, treasure finds and healing do. Tests fix the random draws
 * with Expect, a value and the total it is taken from, and then compare the outline, messages,
 * finds or cat. Many draws stand at the last value of one share or the first of the next, so a
 * shifted weight shows up as another result. The outline has a word for each row or scene, such as
 * "chest" or "fight:9". Enter begins a new quest, and calls made without it build on the state the
 * earlier ones left.
 */
#include "quest/QuestFixture.h"

using namespace quest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using OrdinaryEventTest = QuestTest;
using TreasureTest = QuestTest;
using HealingTest = QuestTest;

TEST_F(OrdinaryEventTest, TheWeightedChoiceSkipsEmptyPositions)
{
    // The weights 30 and 70 make a total of 100: 30 is the last draw of the first position, and 31
    // the first of the second.
    Expect({{30, 100}, {31, 100}, {1, 5}});
    EXPECT_EQ(events.rnds(30, 70), 1);
    EXPECT_EQ(events.rnds(30, 70), 2);
    EXPECT_EQ(events.rnds(0, 0, 5, 0), 3);
    // No draw is queued for this call: with a total of zero the first position comes back without
    // one.
    EXPECT_EQ(events.rnds(0, 0), 1);
}

TEST_F(OrdinaryEventTest, WhatEachKindDoesDependsOnPlaceAndCompany)
{
    struct Case
    {
        int danjon, floor;
        std::string kinds;
        bool withChami = true;
        int level = LevelFutsuu;
        int spd = 0;
    };
    // Each outline has twelve words, one per kind. Without Chami, kinds 3 and 4 give a note and a
    // chest in place of chats. In the Steel Fort, kind 7 turns from a trap into a chest at speed
    // 1, and kind 8 at speed 2.
    const Case cases[] = {
        {Cave, 1, "walk note:12 note:12 chest note:7 trap chest chest fight:9 fight:9 fight:9 fight:9", false},
        {SeasideHideout, 1, "chest note:12 chat chat note:7 trap chest chest chest chest fight:20 fight:20", true,
         LevelMuzui},
        {SteelFort, 1, "walk note:12 chat chat note:7 trap trap trap chest fight:32 fight:32 fight:32"},
        {SteelFort, 1, "walk note:12 chat chat note:7 trap chest trap chest fight:32 fight:32 fight:32", true,
         LevelFutsuu, 1},
        {SteelFort, 1, "walk note:12 chat chat note:7 trap chest chest chest fight:32 fight:32 fight:32", true,
         LevelFutsuu, 2},
        {Lighthouse, 1, "walk note:12 chat chat note:7 trap chest fight:39 fight:39 fight:39 fight:39 fight:39"},
        {StaircaseOfLight, 3, "walk chest chat chest walk trap chest fight:43 fight:43 fight:43 fight:43 fight:43"},
        {StaircaseOfLight, 4, "chest note:12 chest chest walk trap chest fight:43 fight:43 chest fight:43 fight:43",
         true, LevelMuzui},
    };
    for (const Case& c : cases) {
        Enter(c.danjon, c.floor);
        pd.fOpenDanjon[SeasideHideout] = true;
        pd.gameSwitch[SwChami] = c.withChami ? SwitchOn : SwitchPending;
        pd.GameLevel = c.level;
        kelpo.spd = c.spd;
        for (int kind = 1; kind <= 12; ++kind) {
            // Narration and chat come once per floor, so the record of what has run is emptied
            // before each kind.
            events.isEventRun = {};
            // Twelve kinds weigh 100 each, and kind * 100 is the last draw of that kind: 300 of
            // 1200 gives kind 3.
            Expect({{kind * 100, 1200}});
            events.Normal_Event();
        }
        EXPECT_EQ(Outline(), c.kinds);
    }
}

TEST_F(OrdinaryEventTest, AFloorHasOneNarrationOneChatAndThenOnlyWalks)
{
    // The weights are indexed by kind, so kinds 2, 3 and 4 share a total of 3. A first draw of 2
    // therefore means kind 3, the chat, which becomes a narration where Chami is absent.
    events.eventKakuritsu = {0, 0, 1, 1, 1};
    const std::tuple<int, int, std::string> cases[] = {
        {SwitchOn, 2, "chat note:12 walk"}, {SwitchOff, 2, "note:12 walk walk"}, {SwitchOff, 1, "note:12 chest walk"}};
    for (const auto& [chami, firstDraw, outline] : cases) {
        Enter(Cave);
        pd.gameSwitch[SwChami] = chami;
        Expect({{firstDraw, 3}});
        for (int slot = 0; slot < 3; ++slot)
            events.Normal_Event();
        EXPECT_EQ(Outline(), outline);
    }
}

TEST_F(TreasureTest, TheOddsGrowWithQuestsLuckAndTheHardLevel)
{
    struct Case
    {
        int quests, luck, level, rare, normal, nothing;
    };
    // The rare share opens with the third quest at 1200 and moves by 300 with each point of luck:
    // 4 gives 2400, and -4 gives 0. The hard level doubles rare and ordinary shares, so luck 1
    // gives (1200 + 300) * 2 = 3000. The empty share halves at the 11th quest and again at the
    // 21st.
    for (const Case& c : {Case{2, 4, LevelFutsuu, 0, 9200, 31200},
                          {3, 0, LevelFutsuu, 1200, 9200, 31200},
                          {10, 1, LevelMuzui, 3000, 18400, 31200},
                          {11, 4, LevelYasashii, 2400, 9200, 15600},
                          {20, -4, LevelFutsuu, 0, 9200, 15600},
                          {21, 0, LevelFutsuu, 1200, 9200, 7800}}) {
        Enter(Cave);
        DanjonRecords().boukenNum = c.quests;
        kelpo.luck = c.luck;
        pd.GameLevel = c.level;
        const int sum = c.rare + c.normal + c.nothing;
        // The first draw is the first empty one and the second the first ordinary one, so two
        // calls leave one message. For the second case these are 10401 and 1201 of 41600. The last
        // draw picks the Skin Cap.
        Expect({{c.rare + c.normal + 1, sum}, {c.rare + 1, sum}, {1, 9200}});
        events.Get_DanjonItem("Rat", false);
        events.Get_DanjonItem("Rat", false);
        EXPECT_THAT(Messages(), ElementsAre(StartsWith("Rat dropped a treasure chest. [Skin Cap]")));
    }
}

TEST_F(TreasureTest, GearComesAgainOnlyWhenTheSetIsComplete)
{
    const Draw normal = {1, 9200};
    // Each find takes a draw for its class and one for the item. Cap, poncho, claws and boots hold
    // 800 draws each. When the cap is drawn a second time with the set incomplete, a further draw
    // over the other 9200 - 4 * 800 = 6000 replaces it. With all four found, the sixth find may be
    // the cap again.
    Expect({normal,
            {800, 9200},
            normal,
            {800, 9200},
            {1200, 6000},
            normal,
            {801, 9200},
            normal,
            {2400, 9200},
            normal,
            {3200, 9200},
            normal,
            {1, 9200}});
    FindTreasures(6);
    EXPECT_THAT(Finds(),
                ElementsAre(ItemSkinCap, ItemKariKari, ItemSkinPoncho, ItemSkinClaws, ItemSkinBoots, ItemSkinCap));
}

TEST_F(TreasureTest, RareChestsNeedTheirKeysAndAvoidSpareOldGear)
{
    struct Case
    {
        int draw;
        std::vector<int> keys;
        int lightGate, owned;
        std::string outline;
        std::vector<int> finds;
    };
    // Of the 1200 rare draws, those to 300 give the Healing Cap, those to 700 the silver chest and
    // the rest the gold one. A key must be worn: owning the silver key leaves its chest shut.
    // Until SwLightGate is on, the gold chest's draws give the Healing Cap, and a cat who owns the
    // Divine Cap gets the silver chest instead of the Old Cap.
    const Case cases[] = {
        {300, {}, SwitchOff, ItemIronAxe, "chest", {ItemHealingCap}},
        {301, {ItemGoldKey}, SwitchOff, ItemSilverKey, "note:2", {}},
        {700, {ItemSilverKey}, SwitchOff, ItemIronAxe, "note:2", {ItemGoldOre}},
        {701, {ItemGoldKey}, SwitchPending, ItemIronAxe, "chest", {ItemHealingCap}},
        {701, {ItemSilverKey}, SwitchOn, ItemIronAxe, "note:3", {}},
        {701, {ItemGoldKey}, SwitchOn, ItemIronAxe, "note:3", {ItemOldCap}},
        {701, {ItemGoldKey, ItemSilverKey}, SwitchOn, ItemDivineCap, "note:2", {ItemGoldOre}},
    };
    for (const Case& c : cases) {
        Enter(FloatingWindIsland);
        DanjonRecords().boukenNum = 3;
        Wear(c.keys);
        pd.gameSwitch[SwLightGate] = c.lightGate;
        Gfun::Ins().GetItemAtItemId(c.owned, 0);
        Expect({{1200, 10400}, {c.draw, 1200}});
        FindTreasures(1);
        EXPECT_EQ(Outline(), c.outline);
        EXPECT_EQ(Finds(), c.finds);
    }

    // There is no Enter before this, so the finds of the last case still count.
    Expect({{1, 10400}, {301, 1200}, {3600, 6000}}); // the silver chest has come already
    FindTreasures(1);
    EXPECT_EQ(Finds().back(), ItemSmallPlate);
}

TEST_F(TreasureTest, OnePuzzleIsEnoughAndStrongOreGetsRarer)
{
    FindTreasures(2);
    EXPECT_THAT(Finds(), ElementsAre(ItemRaggedPuzzle, ItemSmallPlate));

    Enter(SeasideHideout);
    events.GameSwOn(SwKouseki);
    Gfun::Ins().GetItemAtItemId(ItemGoldOreSp, 0);
    const Draw last = {9200, 9200};
    // With a strong ore already owned, strong ore keeps 10 draws of 1510: draw 10 gives it, and 11
    // gives the plain ore.
    Expect({last, last, {10, 1510}, last, last, {11, 1510}});
    FindTreasures(2);
    EXPECT_THAT(Finds(), ElementsAre(ItemCopperOreSp, ItemCopperOre));
}

TEST_F(TreasureTest, FindsMoveTheStoryEvenWhenTheBagIsFull)
{
    for (int find = 0; find < MaxQuestFinds; ++find)
        events.Check_GetItem(ItemSmallPlate, 0);
    events.GameSwOn(SwGoldKey);
    for (const int item : {ItemSilverKey, ItemGoldKey, ItemOldBoots, ItemPieceOfFire})
        events.Check_GetItem(item, 0);
    // One piece does not move SwPieces; it takes the second one, found on the next line.
    EXPECT_TRUE(IsOff(SwPieces));
    events.Check_GetItem(ItemPieceOfWater, 0);

    // The bag was full before the keys and pieces came, so none of them is in it, though their
    // switches have moved.
    EXPECT_EQ(Finds(), std::vector(MaxQuestFinds, ItemSmallPlate));
    for (const int gameSw : {SwSilverKey, SwOldBoots, SwPieces})
        EXPECT_EQ(pd.gameSwitch[gameSw], SwitchPending) << "switch " << gameSw;
    // A switch that is already on is not set back to pending by a new find.
    EXPECT_TRUE(IsOn(SwGoldKey));
}

TEST_F(TreasureTest, TheBlessingAndLuckyGearBringChestsAtAFloorsStart)
{
    events.GameSwOn(SwAllTakara);
    Wear({ItemLuckyCap, ItemLuckyBoots});
    // The first two draws belong to the blessing's chest. Each lucky piece then brings a chest on
    // the first 500 of 1000: the cap misses with 501, and the boots succeed with 500.
    Expect({{1, 9200}, {1, 9200}, {501, 1000}, {500, 1000}});
    events.Check_Kouun_Takara();
    EXPECT_EQ(Outline(), "note:13 chest note:13 chest");
    EXPECT_THAT(Rows()[2].message, StartsWith("Lucky Boots"));
}

TEST_F(HealingTest, TheBlessingAndSnacksOpenAQuest)
{
    events.GameSwOn(SwAllTakara);
    Wear({ItemYumMaguro, ItemKariKari});
    events.Check_Oyatsu();
    // Kari Kari is eaten first, though Wear names it second.
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("100"), HasSubstr("Kari Kari"), HasSubstr("Yum Maguro")));
    EXPECT_EQ(kelpo.hp, 600);
    EXPECT_EQ(kelpo.TotalMaxHP(), 600);
    EXPECT_EQ(pd.tmpSoubiData, Gdb::SoubiData{});
}

TEST_F(HealingTest, GearHealsFirstAndFoodIsNotWasted)
{
    Wear({ItemHealingCap, ItemIronAxe, ItemGoldKey});
    Worn(SlotDougu1).hpup = Worn(SlotDougu2).hpup = 30;
    events.Action_SoubiHealing();
    EXPECT_THAT(Messages(), IsEmpty());

    kelpo.hp = 440;
    events.Action_SoubiHealing();
    // The axe's 30 and the cap's healing make up the 50. That leaves 10 missing, less than the
    // key's 30, so the key is kept.
    EXPECT_EQ(kelpo.hp, 490);
    EXPECT_FALSE(Wears(ItemIronAxe));
    EXPECT_TRUE(Wears(ItemGoldKey));
}

TEST_F(HealingTest, ARestHealsNoMoreThanIsMissing)
{
    Enter(FortressOfFire);
    kelpo.hp = 475;
    // 25 points are missing from 500, so a rest worth 30 restores 25. The second rest finds him at
    // full health.
    events.Print_PokaPoka(30, NoSwitch);
    events.danjonNumber = Cave;
    events.Print_PokaPoka(30, NoSwitch);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("water, restoring his health by 25."), HasSubstr("nap, which")));
}

TEST_F(HealingTest, GoldStaysWithinThePurse)
{
    kelpo.gold = 4;
    // LostGold returns what was really taken, but GetGold returns the amount asked for, even where
    // the purse stops at 999999.
    EXPECT_EQ(events.LostGold(10), 4);
    EXPECT_EQ(events.GetGold(1000000), 1000000);
    EXPECT_EQ(kelpo.gold, 999999);
}

} // namespace
