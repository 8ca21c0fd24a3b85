/*
 * Plays single fights and traps of a quest and checks the numbers and the rows they leave. A test
 * sets up the cat and his gear, fixes random draws with Expect, calls a method of `events` and
 * reads back the rows or the cat's state. A draw is written as a value and the total it is taken
 * from: {900, 1000} is 900 out of 1000. The draws must stand in the order in which the code asks
 * for them. Enter starts the rows anew, so Rows()[0] is the first row after it.
 */
#include "quest/EnemyIds.h"
#include "quest/LvUpController.h"
#include "quest/QuestFixture.h"

using namespace quest;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using BattleTest = QuestTest;
using TrapTest = QuestTest;

const std::vector<int> AllWaterGear(WaterGear.begin(), WaterGear.end());

TEST_F(BattleTest, ABlowIsTruncatedAndAHopelessOneStillScratches)
{
    // The queued spread is a fraction of the blow: 0.1 turns 100 into 110, and -0.05 turns 1 into
    // 0.95, which is truncated to 0.
    const auto blow = [&](int atk, int def, float spread) {
        game.random.queued = {spread};
        return events.Calc_Damege(atk, def);
    };
    EXPECT_EQ(blow(100, 21, 0), 90);
    EXPECT_EQ(blow(100, 0, 0.1f), 110);
    EXPECT_EQ(blow(1, 0, -0.05f), 0);
    // Where the defence swallows the blow, a draw decides the scratch: 900 of 1000 still gives 1,
    // and 901 gives 2.
    Expect({{900, 1000}, {901, 1000}});
    EXPECT_EQ(blow(5, 10, 0), 1);
    EXPECT_EQ(blow(5, 999, 0), 2);

    // The full water set takes a fifth off a blow, 100 to 80, but only once the dungeon is the
    // Fortress of Fire.
    Wear(AllWaterGear);
    EXPECT_EQ(blow(100, 0, 0), 100);
    events.danjonNumber = FortressOfFire;
    EXPECT_EQ(blow(100, 0, 0), 80);
}

TEST_F(BattleTest, TheGameLevelScalesTheRat)
{
    // The first and last rows fit 0.8 and 1.3 times the middle one, truncated: 67 health gives
    // 53.6 and 87.1, shown as 53 and 87.
    for (const auto& [level, stats] : {std::pair{LevelYasashii, "HP: 53  ATK: 21  DEF: 12"},
                                       {LevelFutsuu, "HP: 67  ATK: 27  DEF: 15"},
                                       {LevelMuzui, "HP: 87  ATK: 35  DEF: 19"}}) {
        Enter(FortressOfFire);
        pd.GameLevel = level;
        events.Print_Normal_Battle();
        EXPECT_EQ(Rows()[0].message, std::string("Fire Rat appeared!\n\n") + stats);
    }
}

TEST_F(BattleTest, AWinWithHoldsCriticalsAndDodges)
{
    Enter(SeasideHideout);
    Wear({ItemDevilCap, ItemDevilBoots});
    kelpo = {.lv = 1, .exp = 8, .maxHP = 50, .hp = 50, .atk = 14, .spd = 2, .jump = 9};
    Expect({
        {4, 100},
        {10, 100}, // held; dodges
        {5, 100},
        {20, 100},
        {11, 100}, // a critical blow of 19; is hit
        {5, 100},
        {21, 100},      // a plain blow of 13
        {40400, 40400}, // no chest
    });
    events.Print_Normal_Battle();

    EXPECT_THAT(Messages(), ElementsAre(StartsWith("Water Rat appeared!"),
                                        "Water Rat attacked 1 times! Kelpo does 6 damage!", StartsWith("Dodged 1 "),
                                        "Kelpo attacked 2 times!\n32 damage to Water Rat!", StartsWith("1critical"),
                                        HasSubstr("freedom 1 times"), "Defeated Water Rat! Get 3 experience points!",
                                        "Kelpo has reached level 2!\nHP +5 ATK +1 DEF +1 "));
    // A row keeps the cat's state from the time it was written: 50 before the fight, 44 after the
    // 6 damage. The 3 points bring his experience from 8 to 11 and so to level 2, whose 5 health
    // make the final 49.
    EXPECT_EQ(Rows()[0].KelpoData.hp, 50);
    EXPECT_EQ(Rows()[1].KelpoData.hp, 44);
    EXPECT_EQ(kelpo.hp, 49);
    EXPECT_EQ(pd.nowBoukenKillNum, 1);
    EXPECT_EQ(DanjonRecords().killNezumiNum, 1);
}

TEST_F(BattleTest, AFasterRatCanWinBeforeTheCatMoves)
{
    kelpo = {.lv = 1, .maxHP = 48, .hp = 48, .atk = 5000};
    events.Print_Battle(DanjonNezumiId(FloatingWindIsland));
    EXPECT_THAT(Rows()[1].message, StartsWith("Kelpo attacked 0 times!"));
    // He loses this fight, yet the row about his own blows still shows full health: the rat's
    // damage is not in it.
    EXPECT_EQ(Rows()[1].KelpoData.hp, 48);
    EXPECT_THAT(Rows()[2].message, StartsWith("Wind Rat attacked 1 times!"));
    EXPECT_EQ(Rows()[3].flg, HeroCollapsed);
}

TEST_F(BattleTest, AFightThatNobodyCanWinEndsAfter999Exchanges)
{
    // A range that begins below zero, such as a blow's spread, yields its lowest value, and other
    // ranges yield 1. With an attack of 1 the cat's blows are thus truncated to 0, and the fight
    // runs into its limit.
    game.random.floatRule = [](float min, float) { return min < 0 ? min : 1; };
    kelpo = {.lv = 1, .maxHP = 50, .hp = 50, .atk = 1, .def = 2};
    events.Print_Normal_Battle();
    EXPECT_THAT(Messages(),
                ElementsAre(_, StartsWith("Kelpo attacked 999 times!\n0 damage"), _, "Gray Rat escaped..."));
    EXPECT_EQ(kelpo.exp, 0);
}

TEST_F(BattleTest, TheOreRatComesOnceOreIsKnownAndDropsEachKnownOre)
{
    events.Check_FirstGetTakara(Cave, ItemCopperOre);
    events.Check_FirstGetTakara(Cave, ItemGoldOre);
    // With an ore known, the ore rat takes the first 100 of 10100 draws: 100 still brings it, and
    // 101 brings the cave's ordinary rat.
    Expect({{100, 10100}});
    events.Print_Normal_Battle();
    Expect({{101, 10100}});
    events.Print_Normal_Battle();
    EXPECT_EQ(Outline(), "fight:59 chest chest fight:9");
    EXPECT_THAT(Finds(), ElementsAre(ItemCopperOre, ItemGoldOre));
}

TEST_F(BattleTest, TheOreRatCanFellTheCatAndStillFlee)
{
    kelpo = {.lv = 1, .maxHP = 40, .hp = 40, .spd = 2};
    Expect({{1, 100}, {1, 100}, {1, 1000}, {1, 100}, {100, 1000}});
    events.Print_Battle(KousekiNezumiId);
    // The escape is written before the collapse, so one fight can end with both rows.
    EXPECT_EQ(Rows()[3].message, "Ore Rat escaped...");
    EXPECT_EQ(Rows()[4].flg, HeroCollapsed);
}

TEST_F(BattleTest, NoEnemyIsOnlyLogged)
{
    events.Print_Battle(NoEnemy);
    EXPECT_EQ(events.turn, 0);
    EXPECT_THAT(game.log.lines, testing::Contains("Warning!! EnemyId is Zero!!"));
}

TEST_F(BattleTest, ExperienceCarriesTheCatToLevel99AndNoFurther)
{
    kelpo = {.lv = 1, .maxHP = 50, .hp = 10, .atk = 2, .def = 4};
    events.GetExp(35);
    events.Check_LvUp();
    // Three levels gained, and each adds 5 to the current health as well as to the maximum: 10
    // becomes 25 and 50 becomes 65.
    EXPECT_EQ(kelpo, (Gdb::MyStatus{.lv = 4, .exp = 35, .maxHP = 65, .hp = 25, .atk = 5, .def = 8}));

    events.GetExp(20000);
    events.Check_LvUp();
    // Experience stops at 9999 and the level at 99. The 98 levels since the start give 98 * 5 =
    // 490 health: 50 + 490 = 540 at most, and 10 + 490 = 500 now.
    EXPECT_EQ(kelpo, (Gdb::MyStatus{
                         .lv = 99, .exp = 9999, .maxHP = 540, .hp = 500, .atk = 102, .def = 131, .spd = 2, .jump = 2}));
    // One row per level, the first for level 2, so level 40 stands at index 40 - 2 = 38.
    EXPECT_EQ(Rows()[38].message, "Kelpo has reached level 40!\nHP +5 DEF +1 SPD +1 ");

    for (const auto& [level, exp] : {std::pair{10, 110}, {39, 1090}, {79, 5090}, {89, 6890}, {92, 7650}, {97, 9390}})
        EXPECT_EQ(LvUpController::Ins().lvupData[level].nextExp, exp) << "level " << level;
}

TEST_F(TrapTest, StrengthenedGearSoftensEveryTrapUpToAPoint)
{
    // The bonus fills entry 0, so a dungeon's number indexes its damage directly. A bonus of 1
    // takes off one point, while 99 takes off no more than a tenth before truncation: 50 becomes
    // 45, and 15 becomes 13.
    constexpr int Damage[][DanjonCount + 1] = {
        // the bonus, then the damage in each dungeon
        {0, 5, 5, 10, 50, 10, 15, 15, 20, 30, 50},
        {1, 4, 4, 9, 49, 9, 14, 14, 19, 29, 49},
        {99, 4, 4, 9, 45, 9, 13, 13, 18, 27, 45},
    };
    for (const auto& row : Damage) {
        for (int danjon = Cave; danjon <= DanjonCount; ++danjon) {
            Enter(danjon);
            Worn(SlotAtama).hosei = Worn(SlotUshiroashi).hosei = row[0];
            // The claws have the highest bonus throughout, yet the first row shows no softening:
            // their bonus alone does not help.
            Worn(SlotMaeashi).hosei = MaxHosei;
            events.Print_Wana();
            EXPECT_EQ(500 - Rows()[0].KelpoData.hp, row[danjon]) << "dungeon " << danjon << ", bonus " << row[0];
        }
    }
}

TEST_F(TrapTest, WaterGearWeakensTheFireAndTheToolPutsItOut)
{
    // Out of the 50 that this trap does to unprotected cats, the claws save 3, cap and boots 5 and
    // the whole set 10. The fire tool leaves no damage, and the row then loses the trap's
    // background.
    const std::pair<std::vector<int>, int> cases[] = {{{ItemWaterClaws}, 47},
                                                      {{ItemWaterCap, ItemWaterBoots}, 45},
                                                      {AllWaterGear, 40},
                                                      {{ItemWaterCap, ItemFireTool}, 0}};
    for (const auto& [items, damage] : cases) {
        Enter(FortressOfFire);
        Wear(items);
        events.Print_Wana();
        EXPECT_EQ(500 - kelpo.hp, damage);
        EXPECT_EQ(Outline(), "trap>212");
        EXPECT_EQ(Rows()[0].backColorNum, damage == 0 ? BackPlain : BackTrap);
    }
}

TEST_F(TrapTest, SpeedDodgesTheFortsTrapsAlsoAboveFourStars)
{
    for (const auto& [spd, percent] : {std::pair{-1, 100}, {0, 100}, {1, 20}, {2, 40}, {3, 20}, {4, 0}, {5, 0}}) {
        int hits = 0;
        // Each of the 100 draws is played once, so `hits` is the exact percentage and not an
        // estimate.
        for (int draw = 1; draw <= 100; ++draw) {
            Enter(SteelFort);
            kelpo.spd = spd;
            // Below zero speed there is no dodge draw, so the draw that picks the rock comes
            // first.
            Expect(spd < 0 ? std::vector<Draw>{{1001, 2500}} : std::vector<Draw>{{draw, 100}, {1001, 2500}});
            events.Print_Wana();
            hits += kelpo.hp < 500 ? 1 : 0;
        }
        EXPECT_EQ(hits, percent) << "speed " << spd;
        EXPECT_THAT(Rows()[0].message, StartsWith("A big rock"));
    }
}

} // namespace
