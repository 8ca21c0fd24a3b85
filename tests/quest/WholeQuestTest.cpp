/*
 * Sends cats through whole dungeons and judges the logs that come out. Seeded tests go through
 * Depart, which resets the game, draws a cat and runs the dungeon's script; Flaw then looks for
 * broken rules in the log, or the messages are collected and measured. The other tests fix the
 * draws and compare the log with an exact outline, route or message. Some print an ending
 * directly, without running a script, to see what it costs the cat and what it writes.
 */
#include "engine/Text.h"
#include "home/InfiniteScroll.h"
#include "home/InfiniteScrollCell.h"
#include "quest/QuestFixture.h"

#include <map>
#include <sstream>

using namespace quest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::vector<int> Champion = {ItemDivineCap, ItemDivinePoncho, ItemDivineClaws, ItemDivineBoots};

int TopFloor(int danjon)
{
    // The mountain's height comes from its own constant instead of the table.
    return danjon == DragonMountain ? DragonMountainFloorsWithGem : Gdb::Ins().DanjonMaxKaisou[danjon];
}

class WholeQuestTest : public QuestTest
{
protected:
    /// Any level, equipment and point of the story.
    void DrawCat(int danjon)
    {
        // Range leaves out its upper end, hence the + 1: between(0, 2) gives 0, 1 or 2.
        const auto between = [](int first, int last) { return engine::Random::Range(first, last + 1); };
        std::vector<int> items = Champion;
        // One cat in three, on a 0, keeps the champion's gear; the others get a random piece for
        // each part of the body.
        if (between(0, 2) > 0)
            items = {between(ItemSkinCap, ItemHeadLight), between(ItemSkinPoncho, ItemWingPoncho),
                     between(ItemSkinClaws, ItemDivineClaws), between(ItemSkinBoots, ItemClimbingBoots)};
        // The two draws are independent, so both may give the same item.
        items.insert(items.end(), {between(ItemKariKari, ItemRainbowJewel), between(ItemKariKari, ItemRainbowJewel)});
        PrepareAtHome(between(1, MaxKelpoLevel), items, between(0, MaxHosei));
        for (int& gameSw : pd.gameSwitch)
            gameSw = between(0, 1) * SwitchOn;
        // Comes after the random switches, which could otherwise leave this one off outside the
        // Cave.
        if (danjon != Cave)
            events.GameSwOn(SwChami);
        DanjonRecords().boukenNum = between(0, 30);
        pd.kirokuTonutoHighScore = between(0, 2000000);
    }

    /// A whole quest; the seed also picks the language, and now and then a lower target floor.
    void Depart(int danjon, int gameLevel, int seed)
    {
        // Enter has to come first, as it sets the game level and the cat back. The seed must be in
        // place before DrawCat, so that it decides the cat as well as the quest.
        Enter(danjon);
        UseSeed(seed);
        LocalizeController::Ins().LanguageID = seed % LanguageCount;
        pd.GameLevel = gameLevel;
        DrawCat(danjon);
        // Every fifth seed picks its own target: with 6 floors, seed 35 gives 1 + 7 % 6 = 2, while
        // seed 36 aims for the top.
        Script(danjon).CreateBoukenData(seed % 5 == 0 ? 1 + seed / 5 % TopFloor(danjon) : TopFloor(danjon));
    }

    /// What is wrong with the newest log, if anything.
    std::string Flaw(int danjon) const
    {
        const auto rows = Rows();
        const auto isEnd = [](const Gdb::BoukenData& row) {
            return row.flg == HeroCollapsed || row.flg == HeroReturned;
        };
        if (pd.rirekiTurn[1] != events.turn || rows[0].iconNum != IconDanjonEmblem(danjon))
            return "a wrong length or no entry";
        if (std::ranges::count_if(rows, isEnd) != 1)
            return "not exactly one ending";
        // The count above guarantees that there is one to find.
        const auto end = std::ranges::find_if(rows, isEnd);
        // The row's flag, the player's flag and the health must all agree: a return at 0 health is
        // as wrong as a collapse with 1 left.
        if ((end->flg == HeroCollapsed) != pd.fBoukenDeadBack || (end->KelpoData.hp == 0) != pd.fBoukenDeadBack)
            return "an ending that does not match the cat's health";

        int floors = 0;
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            floors += row->flg == FloorStart ? 1 : 0;
            // A row that starts a floor already belongs to it, and rows before the first start
            // count as floor 1. After the third start, each row must say 3 until the next.
            if (row->kaisou != std::max(floors, 1) || row->kaisou > row->mokuhyouKaisou)
                return "the wrong floor: " + row->message;
            if (row->KelpoData.hp < 0 || row->KelpoData.hp > row->KelpoData.TotalMaxHP())
                return "health out of bounds: " + row->message;
            // The results may hold blank rows, so an empty message is wrong only up to the ending;
            // a leftover brace is wrong anywhere.
            if ((row->message.empty() && row <= end) || row->message.find('{') != std::string::npos)
                return "an unfinished message: " + row->message;
            if (row > end && row->backColorNum != BackQuest && row->backColorNum != BackCollapse)
                return "an event after the end: " + row->message;
        }
        return "";
    }

    /// The outline cut down to floors, ordinary events and fights.
    static std::string Route()
    {
        // The outline "note:12 walk walk fight:21 chest walk" becomes "|..21.". Words are compared
        // whole, so a walk that names a switch, such as "walk>4", adds no dot.
        std::istringstream words(Outline());
        std::string route;
        for (std::string word; words >> word;) {
            if (word == "note:12")
                route += "|";
            else if (word == "walk")
                route += ".";
            else if (word.starts_with("fight"))
                route += word.substr(word.find(':') + 1);
        }
        return route;
    }
};

TEST_F(WholeQuestTest, EveryLogIsWellFormed)
{
    // The counts make sure that the seeds reach both kinds of ending; without them, the checks
    // could pass on quests that never clear or never collapse.
    int collapses = 0;
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon) {
        for (const int level : {LevelYasashii, LevelFutsuu, LevelMuzui}) {
            int clears = 0;
            for (int seed = 0; seed < 200; ++seed) {
                Depart(danjon, level, seed);
                // Stops at the first bad log; the three values printed are all that Depart needs
                // to repeat it.
                ASSERT_EQ(Flaw(danjon), "") << "dungeon " << danjon << ", level " << level << ", seed " << seed;
                clears += events.isDanjonClaer ? 1 : 0;
                collapses += pd.fBoukenDeadBack ? 1 : 0;
            }
            EXPECT_GT(clears, 0) << "dungeon " << danjon << ", level " << level;
        }
    }
    EXPECT_GT(collapses, 0);
}

TEST_F(WholeQuestTest, EveryMessageFitsALogRowInEveryLanguage)
{
    std::map<std::string, std::string> byWording; // one of all the messages that differ only in their numbers
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon) {
        for (int seed = 0; seed < 1200; ++seed) {
            // Relies on the three game levels being consecutive numbers.
            Depart(danjon, LevelYasashii + seed % 3, seed);
            for (const Gdb::BoukenData& row : Rows()) {
                std::string wording = row.message;
                // "Treasures: 3" and "Treasures: 5" both become "Treasures: ", and only the first
                // one met is kept for measuring.
                std::erase_if(wording, [](char c) { return c >= '0' && c <= '9'; });
                const bool isListOfFinds = row.iconNum == IconNone && row.backColorNum == BackQuest;
                if (!isListOfFinds || seed < 40) // they come in endless combinations
                    byWording.try_emplace(wording, row.message);
            }
        }
    }

    // Measures with the text of the log's own row template, so the limits are those of the real
    // rows.
    engine::Text& text = *InfiniteScroll::Ins().rowTemplate(game.Root()).Get<InfiniteScrollCell>()->_textMessage;
    for (const auto& [wording, message] : byWording) {
        text.SetText(message);
        EXPECT_FALSE(text.Overflows() || text.LacksGlyphs()) << message;
    }
}

// A bar starts a floor or the way home, a dot is an ordinary event and a number the picture of a scripted rat.
TEST_F(WholeQuestTest, KeyEventsStandInTheirSlots)
{
    const std::vector dragonGear = {ItemDragonCap, ItemDragonBoots};
    // In the Cave's route the sixth bar has nothing after it: that is the way home after five
    // floors. "21.22" reads as rat 21, an ordinary event, then rat 22.
    const std::tuple<int, std::vector<int>, std::string> routes[] = {
        {Cave, {}, "|..|...|...|...|..|"},
        {SeasideHideout, {ItemDiveTool}, "|...|...|21..|...|...|21.22|"},
        {CastleWithFog, {ItemHeadLight}, "|...|...|...|.24.|...|..25|"},
        {FortressOfFire, {ItemFireTool, ItemMagicBottle}, "|...|...|.27.|...|...|.27.|..28|"},
        {FloatingWindIsland, {ItemWingPoncho}, "|...|...|.30.|...|...|...|...31|"},
        {SteelFort, {ItemSilverKey, ItemGoldKey}, "|...|...|.33.|...|...|.33.|...|..34|"},
        {DragonMountain, dragonGear, "|....|....|...36|....|...|...36|....|...37|.36.37|.36.|"},
        {Lighthouse, {ItemRainbowJewel}, "|....|....|....|....|...18|....|....|....|....|...19|"},
        {RoadOfDarkness, {ItemHeadLight}, "|....|....|...|....|...41|...|....|....|...|...41|....|...|....|....|..42|"},
        {StaircaseOfLight, Champion,
         "|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44|...44"
         "|.44.44|.44.44|.44.44|.44.44|.44.45|"},
    };
    // Enter leaves these chances alone, so setting them once serves all the routes.
    events.eventKakuritsu = {0, 1};
    for (const auto& [danjon, items, route] : routes) {
        Enter(danjon);
        // Enter clears the switches, so the gems have to be set after it for each dungeon.
        events.GameSwOn(SwBlueGem);
        events.GameSwOn(SwPurpleGem);
        PrepareAtHome(MaxKelpoLevel, items, 0);
        // Replaces the strength just worked out by PrepareAtHome, so it cannot come earlier.
        pd.KelpoStatus.atk = pd.KelpoStatus.def = 5000;
        Script(danjon).CreateBoukenData(TopFloor(danjon));
        EXPECT_EQ(Route(), route) << "dungeon " << danjon;
        // Enter put the untouched records back, so this quest is the first one counted.
        EXPECT_EQ(DanjonRecords().boukenNum, 1);
    }
}

TEST_F(WholeQuestTest, TheIslandsAskForEverLongerJumps)
{
    events.eventKakuritsu = {0, 1};
    PrepareAtHome(MaxKelpoLevel, Champion, MaxHosei);
    // There is no Enter between the cases: each run must start its log afresh, or Flaw would find
    // more than one ending.
    for (const auto& [jump, lastFloor] : {std::pair{-2, 2}, {0, 2}, {1, 4}, {2, 6}, {3, 7}}) {
        // Overrides the jump that level and gear would give. With 1 the cat gets no further than
        // floor 4, and only 3 reaches the target, floor 7.
        pd.KelpoStatus.jump = jump;
        Script(FloatingWindIsland).CreateBoukenData(7);
        EXPECT_EQ(Rows().back().kaisou, lastFloor) << "jump " << jump;
        EXPECT_EQ(Flaw(FloatingWindIsland), "");
    }
}

TEST_F(WholeQuestTest, TheFogLeadsBackToTheMiddleOfTheFloor)
{
    events.eventKakuritsu = {};
    PrepareAtHome(1, {}, 0);
    // The draws lie on either side of the limit: 30 leads the cat back, 31 lets him through, so
    // the outline shows a single return before the next bar.
    Expect({{30, 100}, {31, 100}});
    Script(CastleWithFog).CreateBoukenData(1);
    EXPECT_THAT(Outline(), StartsWith("note:51 note:12 note:5 walk walk note:15 walk walk walk note:12 "));
}

TEST_F(WholeQuestTest, AnOverlongLogKeepsItsStoryAndItsEnding)
{
    events.eventKakuritsu = {};
    PrepareAtHome(1, {}, 0);
    // The low draws keep leading him back. Enter below fails unless all 500 are used; after that,
    // draws come out at 100 again and the fog lets him go.
    Expect(std::vector<Draw>(500, {1, 100}));
    Script(CastleWithFog).CreateBoukenData(6);
    EXPECT_THAT(Outline(), EndsWith(" text>4 note:12 note:51 blank blank"));
    EXPECT_EQ(pd.gameSwitch[SwFog], SwitchRaised);
    EXPECT_EQ(pd.rirekiTurn[1], events.turn);

    // The longest ending that there can be, after a flood of rows of both kinds.
    Enter(CastleWithFog);
    // On this level a collapse can also cost a piece of gear, and the cap is there to be lost.
    pd.GameLevel = LevelMuzui;
    Wear({ItemSkinCap});
    // One of each item makes the list of finds as long as it can get.
    for (int item = 1; item <= MaxItemId; ++item)
        events.Check_GetItem(item, 0);
    events.Print_Blank(2000);
    for (int row = 0; row < 2000; ++row)
        events.Print_Normal_Walk(SwFog);
    // 1 is within the 800 in 1000 that cost gear, so the loss is part of this ending.
    Expect({{1, 1000}});
    events.Print_Kelpo_Down();
    EXPECT_EQ(pd.rirekiTurn[1], MaxLogRows);
    // Finds stand three to a row and two are left for the last one; seeing both shows that the end
    // of the list was not cut off.
    EXPECT_EQ(Rows().back().message, "　" + ItemName(MaxItemId - 1) + " x1\n　" + ItemName(MaxItemId) + " x1\n");
}

TEST_F(WholeQuestTest, ARowRaisesOnlyASwitchThatIsOff)
{
    pd.gameSwitch[SwFog] = SwitchPending;
    events.Print_Normal_Walk(SwFog);
    EXPECT_EQ(pd.gameSwitch[SwFog], SwitchPending);
    events.GameSwOff(SwFog);
    events.Print_Normal_Walk(SwFog);
    EXPECT_EQ(pd.gameSwitch[SwFog], SwitchRaised);
}

TEST_F(WholeQuestTest, EachGameLevelTakesItsToll)
{
    // From level 5, a collapse costs one level on the middle setting, while the hardest sends the
    // cat back to 1 even after a safe return.
    const std::tuple<int, int, int> tolls[] = {{LevelYasashii, 5, 5}, {LevelFutsuu, 5, 4}, {LevelMuzui, 1, 1}};
    for (const auto& [gameLevel, afterReturn, afterCollapse] : tolls) {
        for (const bool collapses : {false, true}) {
            Enter(Cave);
            pd.GameLevel = gameLevel;
            kelpo.lv = 5;
            collapses ? events.Print_Kelpo_Down() : events.Print_Kelpo_Back();
            EXPECT_EQ(kelpo.lv, collapses ? afterCollapse : afterReturn);
            // The row keeps the level that the cat had on the quest, not the one left after the
            // toll.
            EXPECT_EQ(Rows().back().KelpoData.lv, 5);
        }
    }
}

TEST_F(WholeQuestTest, AHardCollapseMayCostOrdinaryGear)
{
    const std::vector gear = {ItemSkinCap, ItemDivinePoncho, ItemSkinClaws, ItemGoldKey};
    // 800 in 1000 is the last draw that costs something. The second draw has 100 numbers for each
    // ordinary piece, so 200 here: 100 still takes the cap and 101 the claws. The divine poncho
    // and the key are not among the choices.
    const std::tuple<int, std::vector<Draw>, int> cases[] = {
        {LevelFutsuu, {}, ItemNone},
        {LevelMuzui, {{801, 1000}}, ItemNone},
        {LevelMuzui, {{800, 1000}, {100, 200}}, ItemSkinCap},
        {LevelMuzui, {{800, 1000}, {101, 200}}, ItemSkinClaws},
    };
    for (const auto& [gameLevel, draws, lost] : cases) {
        Enter(Cave);
        pd.GameLevel = gameLevel;
        Wear(gear);
        Worn(SlotMaeashi).hosei = 7;
        Expect(draws);
        events.Print_Kelpo_Down();
        // ItemNone matches no piece, so in those cases everything must still be worn.
        for (const int item : gear)
            EXPECT_EQ(Wears(item), item != lost);
    }
    // Reads the log of the last case, the one that lost the claws.
    EXPECT_THAT(Rows()[1].message, HasSubstr("★Skin Claws[+7]"));
}

TEST_F(WholeQuestTest, OnlyTheFirstHardClearIsAnnounced)
{
    pd.GameLevel = LevelMuzui;
    for (const auto& [isCleared, isAnnounced] : {std::pair{false, false}, {true, true}, {true, false}}) {
        // Only rewinds the log. Enter would also forget the first clear, which the third case
        // depends on.
        events.turn = 0;
        events.isDanjonClaer = isCleared;
        events.Print_Kelpo_Back();
        EXPECT_EQ(Rows()[1].message.starts_with("Cleared"), isAnnounced);
        EXPECT_EQ(pd.hardModeClear[Cave], isCleared ? 1 : 0);
    }
}

TEST_F(WholeQuestTest, TheResultsListTheFindsThreeToARow)
{
    const auto results = [&](const std::vector<int>& newFinds) {
        for (const int item : newFinds)
            events.Check_GetItem(item, 0);
        // Rewinds the log but not the finds, so they add up from call to call: 0, then 3, then 3 +
        // 2 = 5.
        events.turn = 0;
        events.Print_Bouken_Results();
        return Messages();
    };
    EXPECT_THAT(results({}), ElementsAre(EndsWith("Treasures: 0"), "", ""));
    EXPECT_THAT(results({ItemGoldOre, ItemSkinCap, ItemGoldOre}),
                ElementsAre(EndsWith("Treasures: 3"), "　Gold Ore x2\n　Skin Cap x1\n", ""));
    // Gold Ore, Skin Cap and Red Gem fill a row, so Matatabi moves to the next. The ore found
    // twice takes one place but counts as two treasures.
    EXPECT_THAT(results({ItemRedGem, ItemMatatabi}),
                ElementsAre(EndsWith("Treasures: 5"), "　Gold Ore x2\n　Skin Cap x1\n　Red Gem x1", "　Matatabi x1\n"));
}

} // namespace
