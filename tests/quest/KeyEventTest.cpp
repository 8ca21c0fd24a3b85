/*
 * Plays the fixed story events of the ten dungeons and checks how each one branches on worn gear,
 * owned items and switches. Most tests give Check a list of Branch records; for each it arranges a
 * fresh quest, calls the controller's event and compares outline, outcome and items. A branch with
 * a fight is played again with a cat who cannot survive it. Cases that depend on speed, jump,
 * level or fixed draws are arranged by hand. The switches have several states, and raised and on
 * can lead to different branches.
 */
#include "quest/Danjon01Controller.h"
#include "quest/Danjon02Controller.h"
#include "quest/Danjon03Controller.h"
#include "quest/Danjon04Controller.h"
#include "quest/Danjon05Controller.h"
#include "quest/Danjon06Controller.h"
#include "quest/Danjon07Controller.h"
#include "quest/Danjon08Controller.h"
#include "quest/Danjon09Controller.h"
#include "quest/Danjon10Controller.h"
#include "quest/QuestFixture.h"
#include "quest/text/CastleWithFogLines.h"
#include "quest/text/CaveLines.h"
#include "quest/text/DragonLines.h"
#include "quest/text/DragonMountainLines.h"
#include "quest/text/FortressOfFireLines.h"
#include "quest/text/SeasideHideoutLines.h"

using namespace quest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// GoesOn expects neither the cleared flag nor the script's flag for going home, and the other two
// expect one of them each.
enum Result { GoesOn, Cleared, TurnsBack };

// Owned items go into the possession of the cat without being worn, a difference that many events
// turn on. Switches in `on` are set through GameSwOn, while those in `raised` are written
// directly.
struct Situation
{
    std::vector<int> wears;
    std::vector<int> owns;
    std::vector<int> on;
    std::vector<int> raised;
};

struct Branch
{
    Situation situation;
    std::string outline;
    Result result = GoesOn;
    const Text4* says = nullptr; // tells apart branches with the same outline
    // Compared only with the items in `wears`, so an item named here must be worn as well. Worn
    // items not named here must still be worn afterwards.
    int usesUp = ItemNone;
    // Needs to be among the quest's finds, which may hold other things too.
    int gains = ItemNone;
};

// Begins with a space so that it can be appended to an outline.
const std::string ThreeChests = " chest chest chest";

class KeyEventTest : public QuestTest
{
protected:
    KeyEventTest() { events.eventKakuritsu = {0, 1}; } // every ordinary event is a walk

    void Arrange(int danjon, const Situation& situation)
    {
        // Enter goes first because it resets the quest, the switches and the cat; everything after
        // it adds to that fresh state.
        Enter(danjon);
        Wear(situation.wears);
        for (const int item : situation.owns)
            Gfun::Ins().GetItemAtItemId(item, 0);
        for (const int gameSw : situation.on)
            events.GameSwOn(gameSw);
        for (const int gameSw : situation.raised)
            pd.gameSwitch[gameSw] = SwitchRaised;
    }

    /// Plays each branch, and plays those with a fight once more with a cat who loses it.
    template <class Danjon>
    void Check(int danjon, void (Danjon::*event)(), const std::vector<Branch>& branches)
    {
        // Binds the controller's method into a plain function, so the private helpers need not
        // know the controller's type.
        const auto play = [event] { (Danjon::Ins().*event)(); };
        for (const Branch& branch : branches) {
            SCOPED_TRACE("dungeon " + std::to_string(danjon) + ": " + branch.outline);
            CheckBranch(danjon, play, branch);
            if (branch.outline.find("fight") != std::string::npos)
                CheckDefeat(danjon, play, branch);
        }
    }

private:
    void CheckBranch(int danjon, const std::function<void()>& play, const Branch& branch)
    {
        Arrange(danjon, branch.situation);
        play();
        EXPECT_EQ(Outline(), branch.outline);
        EXPECT_EQ(events.isDanjonClaer, branch.result == Cleared);
        EXPECT_EQ(Script(danjon).isEventBackHome, branch.result == TurnsBack);
        for (const int item : branch.situation.wears)
            EXPECT_EQ(Wears(item), item != branch.usesUp) << "item " << item;
        if (branch.says) {
            EXPECT_THAT(Messages(), Contains(std::string(branch.says->en)));
        }
        if (branch.gains != ItemNone) {
            EXPECT_THAT(Finds(), Contains(branch.gains));
        }
    }

    void CheckDefeat(int danjon, const std::function<void()>& play, const Branch& branch)
    {
        Arrange(danjon, branch.situation);
        // This replaces the cat that Arrange has set up, so it must follow it. With 1 health and
        // no attack or speed he falls in the first fight.
        kelpo = {.lv = 1, .maxHP = 1, .hp = 1};
        play();
        // Keeps the outline up to the end of its first fight: "stage:10 fight:22 stage:10 gift
        // chami>3" becomes "stage:10 fight:22 collapse". If the fight is the last word, find
        // returns npos and substr keeps the whole outline.
        const size_t fightEnds = branch.outline.find(' ', branch.outline.find("fight"));
        EXPECT_EQ(Outline(), branch.outline.substr(0, fightEnds) + " collapse");
        EXPECT_FALSE(events.isDanjonClaer);
        // A lost fight uses nothing up, not even the item that a win would take.
        EXPECT_TRUE(std::ranges::all_of(branch.situation.wears, Wears));
    }
};

TEST_F(KeyEventTest, Cave)
{
    Check(Cave, &Danjon01Controller::Event_1_1, {{{}, "note:46"}, {{.raised = {SwOrangeGem}}, "note:47"}});
    // Wearing the Sleep Powder is not enough: until SwRageRat is on, the cat is sent to ask and
    // keeps the powder. With the switch on, the powder is used up and the cave is cleared.
    Check(Cave, &Danjon01Controller::Event_5_3,
          {
              {{.wears = {ItemSleepPowder}}, "stage:18>1 text", GoesOn, &lines::cave::AskGrandpaAboutRat},
              {{.raised = {SwRageRat}}, "stage:18 text", GoesOn, &lines::cave::BringSleepPowder},
              {{.wears = {ItemSleepPowder}, .on = {SwRageRat}},
               "stage:18 text text chami>2 text",
               Cleared,
               nullptr,
               ItemSleepPowder},
              {{.raised = {SwChami}}, "note:15" + ThreeChests, Cleared},
          });
}

TEST_F(KeyEventTest, SeasideHideout)
{
    using namespace lines::seaside;
    const std::string dive = "stage:10 text fight:21" + ThreeChests;
    Check(SeasideHideout, &Danjon02Controller::Event_3_1,
          {{{}, "note:15"}, {{.wears = {ItemDiveTool}}, dive + " chest chest"}});
    // The tool is needed for the dive and the bottle for the piece: without the bottle the piece
    // evaporates. Where the piece is owned already or SwPieces is on, three chests take its place
    // and a worn bottle is kept.
    Check(SeasideHideout, &Danjon02Controller::Event_6_1,
          {
              {{.wears = {ItemMagicBottle}}, "note:15"},
              {{.wears = {ItemDiveTool}}, dive + " text text", GoesOn, &PieceEvaporates},
              {{.wears = {ItemDiveTool, ItemMagicBottle}},
               dive + " text text",
               GoesOn,
               &PieceIsBottled,
               ItemMagicBottle,
               ItemPieceOfWater},
              {{.wears = {ItemDiveTool, ItemMagicBottle}, .owns = {ItemPieceOfWater}}, dive + " text" + ThreeChests},
              {{.wears = {ItemDiveTool}, .on = {SwPieces}}, dive + " text" + ThreeChests},
          });
    // The dungeon is cleared in each case, but the gem comes only while it is not owned and
    // SwPieces is not on.
    Check(SeasideHideout, &Danjon02Controller::Event_6_3,
          {
              {.outline = "stage:10 fight:22 stage:10 gift chami>3", .result = Cleared, .gains = ItemOrangeGem},
              {{.owns = {ItemOrangeGem}}, "stage:10 fight:22" + ThreeChests, Cleared},
              {{.on = {SwPieces}}, "stage:10 fight:22" + ThreeChests, Cleared},
          });
}

TEST_F(KeyEventTest, CastleWithFog)
{
    const Situation lit = {.wears = {ItemHeadLight}};
    Check(CastleWithFog, &Danjon03Controller::Event_HeadLight_Takara, {{{}, "walk"}, {lit, "note:10 chest walk"}});
    Check(CastleWithFog, &Danjon03Controller::Event_4_2, {{{}, "walk"}, {lit, "note:10 fight:24" + ThreeChests}});
    // Without the light on his head the cat never reaches the boss. SwHeadLight changes only what
    // he is told, as the second case shows.
    Check(CastleWithFog, &Danjon03Controller::Event_6_3,
          {
              {{}, "stage:10 text>4"},
              {{.on = {SwHeadLight}}, "stage:10 text", GoesOn, &lines::castle::WearHeadLight},
              {.situation = lit,
               .outline = "stage:10 text fight:25 stage:10 gift chami>5",
               .result = Cleared,
               .gains = ItemYellowGem},
          });
}

TEST_F(KeyEventTest, FortressOfFire)
{
    using namespace lines::fortress;
    const std::string heatRat = "stage:10 text fight:27" + ThreeChests;
    const std::vector both = {ItemFireTool, ItemMagicBottle};
    Check(FortressOfFire, &Danjon04Controller::Event_3_2,
          {
              {{}, "note:15>212"},
              {{.wears = {ItemFireTool}}, "stage:10 note:15 chest chest"},
              {{.wears = {ItemFireTool}, .raised = {SwPurpleGem}}, heatRat + " chest chest"},
          });
    // Here SwPurpleGem has to be on; raised, which is enough for the rat in Event_3_2, makes the
    // red light vanish. With it on, the bottle decides whether there is a fight and a piece or the
    // piece evaporates. A piece owned already gives chests and leaves the bottle.
    Check(FortressOfFire, &Danjon04Controller::Event_6_2,
          {
              {{}, "note:15>212"},
              {{.wears = both, .owns = {ItemPieceOfFire}}, "stage:10 text" + ThreeChests},
              {{.wears = both, .raised = {SwPurpleGem}}, "stage:10 text text", GoesOn, &RedLightVanishes},
              {{.wears = {ItemFireTool}, .on = {SwPurpleGem}}, "stage:10 text text", GoesOn, &PieceEvaporates},
              {{.wears = both, .on = {SwPurpleGem}},
               heatRat + " text text",
               GoesOn,
               &PieceIsBottled,
               ItemMagicBottle,
               ItemPieceOfFire},
          });
    // The first win brings two gifts, the key among them. With the key owned, its gift drops out
    // and the gem's remains.
    Check(FortressOfFire, &Danjon04Controller::Event_7_3,
          {
              {.outline = "stage:10 fight:28 gift stage:10 gift chami>6", .result = Cleared, .gains = ItemSilverKey},
              {.situation = {.owns = {ItemSilverKey}},
               .outline = "stage:10 fight:28 stage:10 gift chami>6",
               .result = Cleared,
               .gains = ItemGreenGem},
          });
}

TEST_F(KeyEventTest, FloatingWindIsland)
{
    Check(FloatingWindIsland, &Danjon05Controller::Event_Watarenai, {{{}, "note:10>213 note:10", TurnsBack}});
    Check(FloatingWindIsland, &Danjon05Controller::Event_7_3,
          {{.outline = "stage:10 fight:31 stage:10 gift chami>7", .result = Cleared, .gains = ItemBlueGem}});

    // Situation has no place for the cat's jump, so these cases are played by hand. The islet
    // needs a jump of 3, and its fight also needs SwBlueGem to be on and not merely pending.
    const std::tuple<int, int, std::string> islet[] = {
        {2, SwitchOn, "note:10"},
        {3, SwitchPending, "note:10 note:15"},
        {3, SwitchOn, "note:10 note:10 fight:30" + ThreeChests},
    };
    for (const auto& [jump, blueGem, outline] : islet) {
        Enter(FloatingWindIsland);
        kelpo.jump = jump;
        pd.gameSwitch[SwBlueGem] = blueGem;
        Danjon05Controller::Ins().Event_3_2();
        EXPECT_EQ(Outline(), outline);
    }
}

TEST_F(KeyEventTest, SteelFort)
{
    const Situation silver = {.wears = {ItemSilverKey}};
    const Situation gold = {.wears = {ItemGoldKey}};
    const std::string room = "note:10 note:10 fight:33" + ThreeChests;
    Check(SteelFort, &Danjon06Controller::Event_3_2, {{gold, "note:10"}, {silver, room}});
    // Each room opens to its own key: the other one leaves just the first note. Neither key is
    // used up.
    Check(SteelFort, &Danjon06Controller::Event_6_2, {{silver, "note:10"}, {gold, room + " note:10" + ThreeChests}});
    // With the gem owned, chests replace its gift, but the gift before it, the Gold Key, still
    // comes.
    Check(SteelFort, &Danjon06Controller::Event_8_3,
          {
              {.outline = "stage:10 fight:34 gift stage:10 gift chami>8", .result = Cleared, .gains = ItemIndigoGem},
              {.situation = {.owns = {ItemIndigoGem}},
               .outline = "stage:10 fight:34 gift" + ThreeChests,
               .result = Cleared,
               .gains = ItemGoldKey},
          });
}

TEST_F(KeyEventTest, DragonMountain)
{
    const std::string stray = "note:10 fight:36" + ThreeChests + " chest";
    const Situation onePiece = {.wears = {ItemDragonCap}};
    // The first stray rat wants one worn piece of dragon gear and the second wants two, so a
    // single piece meets one and walks past the other.
    Check(DragonMountain, &Danjon07Controller::Event_Middle_Boss_1, {{{}, "walk"}, {onePiece, stray}});
    Check(DragonMountain, &Danjon07Controller::Event_Middle_Boss_2,
          {{onePiece, "walk"}, {{.wears = {ItemDragonCap, ItemDragonClaws}}, stray}});
    // Three kinds of boots pass the steep road, but Light Boots do not. The fall turns the cat
    // back both times, and the pointer to Grandpa goes with the first.
    Check(
        DragonMountain, &Danjon07Controller::Event_Katsuraku,
        {
            {{.wears = {ItemDragonBoots}}, "note:10"},
            {{.wears = {ItemDivineBoots}}, "note:10"},
            {{.wears = {ItemClimbingBoots}}, "note:10"},
            {{.wears = {ItemLightBoots}}, "note:10>214 trap note:10", TurnsBack, &lines::mountain::AskGrandpaAboutRoad},
            {{.raised = {SwSteepRoad}}, "note:10 trap note:10", TurnsBack},
        });
    // With the gem already owned, a win brings chests and the dungeon is not cleared.
    Check(DragonMountain, &Danjon07Controller::Event_Boss,
          {
              {.outline = "stage:10 fight:37 stage:10 gift chami>9", .result = Cleared, .gains = ItemPurpleGem},
              {{.owns = {ItemPurpleGem}}, "stage:10 fight:37" + ThreeChests, GoesOn},
          });
}

TEST_F(KeyEventTest, OnlyALaterFallCanFellTheCat)
{
    Enter(DragonMountain);
    kelpo.hp = 1;
    Danjon07Controller::Ins().Event_Katsuraku();
    // While SwSteepRoad is not yet on, the fall leaves even a cat with 1 health standing.
    EXPECT_EQ(kelpo.hp, 1);

    Arrange(DragonMountain, {.on = {SwSteepRoad}});
    // The damage of 50 fits half of his own maximum of 101, truncated, and equals the health he
    // has left. The 400 that gear adds stand apart from it.
    kelpo = {.lv = 1, .maxHP = 101, .hoseiMaxHP = 400, .hp = 50};
    Danjon07Controller::Ins().Event_Katsuraku();
    EXPECT_EQ(Outline(), "note:10 trap collapse");
    EXPECT_THAT(Rows()[1].message, HasSubstr(" 50 damage"));
}

TEST_F(KeyEventTest, Lighthouse)
{
    Check(Lighthouse, &Danjon08Controller::Event_5_4,
          {
              {{.on = {SwRageRatRematch}}, "stage:10 stage:18 fight:18" + ThreeChests},
              {{}, "stage:10 chami stage:18 fight:18" + ThreeChests + " chami"},
          });
    // The last play was the lost one of the second branch, on a quest begun with the switch off.
    // It is therefore set even if the cat collapses.
    EXPECT_TRUE(IsOn(SwRageRatRematch));

    const std::string duel = "stage:19 fight:19 stage:19 chami stage:10>11";
    // The jewel must be worn, not just owned. Once SwNormalEnding is on, the fight clears the
    // dungeon and leaves the jewel with him; before that the duel uses it up. SwDevilneMet only
    // drops Chami's first scene.
    Check(
        Lighthouse, &Danjon08Controller::Event_10_4,
        {
            {{.owns = {ItemRainbowJewel}}, "stage:10 chami"},
            {{.wears = {ItemRainbowJewel}, .on = {SwNormalEnding}}, "stage:10 chest chest stage:19 fight:19", Cleared},
            {{.wears = {ItemRainbowJewel}, .on = {SwDevilneMet}},
             "stage:10 " + duel,
             Cleared,
             nullptr,
             ItemRainbowJewel},
            {{.wears = {ItemRainbowJewel}}, "stage:10 chami " + duel, Cleared, nullptr, ItemRainbowJewel},
        });
    // As with the rematch above, the last play ended in a collapse, so meeting her counts even
    // when the fight is lost.
    EXPECT_TRUE(IsOn(SwDevilneMet));
}

TEST_F(KeyEventTest, RoadOfDarkness)
{
    const Situation lit = {.wears = {ItemHeadLight}};
    Check(RoadOfDarkness, &Danjon09Controller::Event_HeadLightTakara, {{{}, "walk"}, {lit, "stage:10" + ThreeChests}});
    Check(RoadOfDarkness, &Danjon09Controller::Event_Middle_Boss, {{{}, "note:10 fight:41 chest"}});
    // Both wins clear the dungeon; with SwDevilne on, a chest takes the place of the closing story
    // step.
    Check(RoadOfDarkness, &Danjon09Controller::Event_Boss,
          {
              {{.raised = {SwDevilne}}, "stage:10 chat stage:42 fight:42 stage:42>13", Cleared},
              {{.on = {SwDevilne}}, "stage:10 chat stage:42 fight:42 stage:42 chest", Cleared},
          });

    Arrange(RoadOfDarkness, lit);
    const Draw anyChest = {9200, 9200};
    // Three draws of 650 are made, one for each possible chest: 1 and 401 bring one, each with two
    // draws for its content, and 600 brings nothing.
    Expect({{1, 650}, anyChest, anyChest, {401, 650}, anyChest, anyChest, {600, 650}});
    Danjon09Controller::Ins().Event_HeadLightTakara();
    EXPECT_EQ(Outline(), "stage:10 chest chest");
}

TEST_F(KeyEventTest, StaircaseOfLight)
{
    Check(StaircaseOfLight, &Danjon10Controller::Event_Middle_Boss, {{{}, "note:10 fight:44"}});
    // Every piece of the divine set is needed: the second case leaves out the first piece and is
    // turned back.
    Check(StaircaseOfLight, &Danjon10Controller::Event_HaveGodSoubi,
          {
              {{.wears = {DivineGear.begin(), DivineGear.end()}}, "stage:13 stage:13 stage:10 walk"},
              {{.wears = {DivineGear.begin() + 1, DivineGear.end()}}, "stage:13 stage:13 stage:10>14", TurnsBack},
          });
    const std::string trial = "stage:10 stage:13 stage:13 fight:45";
    Check(StaircaseOfLight, &Danjon10Controller::Event_Boss, {{{}, trial + " stage:13>15", Cleared}});

    // The level, whether the ordinary and the hard true ending were seen, and what follows the trial.
    const std::tuple<int, bool, bool, std::string> returns[] = {
        {LevelFutsuu, false, true, " stage:13>15"},
        {LevelYasashii, true, false, ThreeChests + " stage:13"},
        {LevelMuzui, true, false, ThreeChests + " stage:13>15"},
        {LevelMuzui, false, true, ThreeChests + " stage:13"},
    };
    for (const auto& [level, seen, seenOnHard, ending] : returns) {
        Arrange(StaircaseOfLight, {.on = {SwTrueEnding}});
        pd.GameLevel = level;
        pd.isShowTrueEnding = seen;
        pd.isShowMuzuiTrueEnding = seenOnHard;
        Danjon10Controller::Ins().Event_Boss();
        EXPECT_EQ(Outline(), trial + ending);
        // SwTrueEnding was on before the event. The step ending in >15 puts it back to raised;
        // without that step it stays on.
        EXPECT_EQ(pd.gameSwitch[SwTrueEnding], ending.ends_with(">15") ? SwitchRaised : SwitchOn);
    }
}

TEST_F(KeyEventTest, TheDragonsRewards)
{
    struct Case
    {
        int draw, level, score;
        bool isDressed;
        int levelAfter;
        std::vector<int> ores;
        int capBonus = 0, clawBonus = 0;
    };
    const std::vector mithril = {ItemMithrilOre};
    // Draws to 100 give three levels, capped at 99, and a cat already there gets stronger gear.
    // Draws to 700 give ore, those to 900 strengthen gear by fixed amounts, and the rest do so by
    // the high score: one point past 100000 turns a total of 3 into 6. A cat without gear to
    // strengthen gets mithril.
    const Case cases[] = {
        {100, 50, 0, true, 53},
        {1, 97, 0, true, 99},
        {1, 99, 0, true, 99, {}, 1, 1},
        {1, 99, 0, false, 99, mithril},
        {101, 50, 0, true, 50, std::vector(5, ItemCopperOre)},
        {500, 50, 0, true, 50, std::vector(3, ItemGoldOre)},
        {700, 50, 0, true, 50, mithril},
        {701, 50, 0, true, 50, {}, 0, 3},
        {900, 50, 0, true, 50, {}, 1, 1},
        {901, 50, 100000, true, 50, {}, 0, 3},
        {901, 50, 100001, true, 50, {}, 3, 3},
        {950, 50, 1000000, true, 50, {}, 6, 6},
        {950, 50, 9998999, true, 50, {}, 12, 9},
        {950, 50, 9999000, true, 50, {}, 15, 9},
        {950, 50, 9999000, false, 50, mithril},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draw << " at level " << c.level << " with score " << c.score);
        Enter(DragonMountain);
        Wear(c.isDressed ? std::vector{ItemSkinCap, ItemSkinClaws, ItemGoldKey} : std::vector{ItemGoldKey});
        // Starting at 90, the claws can show a gain of at most 9 in these cases, ending at 99,
        // while the cap's gain still rises from 12 to 15.
        Worn(SlotMaeashi).hosei = 90;
        kelpo.lv = c.level;
        pd.kirokuTonutoHighScore = c.score;
        // Only the draw that picks the reward is fixed; how its points fall on the gear is left to
        // the fixture's own draws.
        Expect({{c.draw, 950}});
        Danjon07Controller::Ins().Event_Dragon();
        EXPECT_EQ(kelpo.lv, c.levelAfter);
        EXPECT_EQ(Finds(), c.ores);
        // The poncho's slot is empty and the key's is not; both must stay at 0, so the bonus goes
        // to worn cap and claws alone.
        EXPECT_THAT((std::array{Worn(SlotAtama).hosei, Worn(SlotKarada).hosei, Worn(SlotMaeashi).hosei,
                                Worn(SlotDougu1).hosei}),
                    ElementsAre(c.capBonus, 0, 90 + c.clawBonus, 0));
        EXPECT_TRUE(events.isDanjonClaer);
    }

    EXPECT_EQ(Outline(), "stage:38 text gift text chami");
    EXPECT_EQ(Messages().back(), lines::dragon::ChamiSeesFirst.en);
    // Called again without Enter, so the first visit still counts and Chami's last line changes.
    Danjon07Controller::Ins().Event_Dragon();
    EXPECT_EQ(Messages().back(), lines::dragon::ChamiSeesAgain.en);
}

} // namespace
