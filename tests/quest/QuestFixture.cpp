/*
 * Runs quests on a controlled random source and boils their logs down to short values that a test
 * can compare. The constructor routes integer draws through NextDraw and enters the Cave; every
 * later Enter first checks that the scripted draws were used up, then resets player, cat and
 * events. The readers look at log 1 up to the current turn, so they show whatever was printed
 * last.
 */
#include "quest/QuestFixture.h"
#include "quest/Danjons.h"

using namespace quest;

namespace {

std::string WordFor(const Gdb::BoukenData& row)
{
    const std::string icon = ":" + std::to_string(row.iconNum);
    const bool isKey = row.backColorNum == BackKeyEvent;
    // Has to come before the icons, or a staged row would be named by its picture: icon 18 gives
    // "stage:18".
    if (row.flg == KeyEventRow && isKey)
        return "stage" + icon;
    // Battle rows without an icon give an empty word, which Outline skips, so a fight counts once.
    if (row.backColorNum == BackBattle)
        return row.iconNum == IconNone ? "" : "fight" + icon;
    switch (row.iconNum) {
    case IconNone:
        return isKey ? "text" : "blank";
    case IconChest:
        return isKey ? "gift" : "chest";
    case IconCompanion:
        return isKey ? "chami" : "chat";
    case IconWalk:
        return "walk";
    case IconTrap:
        return "trap";
    case IconCollapse:
        return "collapse";
    default:
        return "note" + icon;
    }
}

} // namespace

QuestTest::QuestTest()
{
    game.random.intRule = [this](int min, int max) { return NextDraw(min, max); };
    game.random.floatRule = [](float min, float max) { return (min + max) / 2; };
    Enter(Cave);
}

void QuestTest::TearDown()
{
    EXPECT_TRUE(expected.empty()) << "draws left over";
}

int QuestTest::NextDraw(int min, int max)
{
    // The upper bound is exclusive, so this is the highest value that can be drawn.
    if (expected.empty())
        return max - 1;
    const Draw draw = expected.front();
    expected.pop_front();
    // A draw of {30, 100} fits a call with 1 and 101. A mismatch fails the test but still hands
    // out the value.
    EXPECT_EQ(std::pair(min, max - 1), std::pair(1, draw.outOf));
    return draw.value;
}

void QuestTest::UseSeed(std::uint32_t seed)
{
    // Enter does not put these rules back, so a test that seeds once stays off the scripted draws.
    game.random.intRule = nullptr;
    game.random.floatRule = nullptr;
    game.random.Seed(seed);
}

void QuestTest::Enter(int danjon, int floor)
{
    // Reports leftovers of the previous case before they are cleared, so that they cannot leak
    // into the next.
    TearDown();
    expected.clear();

    pd.GameLevel = LevelFutsuu;
    pd.gameSwitch = {};
    pd.fOpenDanjon = {false, true};
    pd.hardModeClear = {};
    // Both copies were taken before the constructor's body ran, when the game was still new.
    pd.boukenKiroku = newRecords;
    pd.arrayID = newBelongings;
    pd.haveItemNum = {};
    pd.soubiItemData = {};
    pd.tmpSoubiData = {};
    pd.fBoukenDeadBack = pd.isShowTrueEnding = pd.isShowMuzuiTrueEnding = false;
    pd.nowBoukenGetItemNum = pd.nowBoukenKillNum = pd.kirokuTonutoHighScore = 0;
    kelpo = {.lv = MaxKelpoLevel, .maxHP = 500, .hp = 500, .atk = 5000, .def = 5000};

    events.danjonNumber = danjon;
    events.nowKai = floor;
    events.turn = 0;
    events.isDanjonClaer = false;
    events.isEventRun = {};
    events.nowBoukenGetItemNum = {};
    Script(danjon).isEventBackHome = false;
}

void QuestTest::Wear(const std::vector<int>& items)
{
    int toolSlot = SlotDougu1;
    for (const int id : items) {
        const Gdb::ItemData& item = Gdb::Ins().itemData[id];
        // An item's sid is its slot, except that tools share one sid and fill the tool slots in
        // turn.
        Worn(item.sid == SidDougu ? toolSlot++ : item.sid) = item;
    }
}

void QuestTest::PrepareAtHome(int level, const std::vector<int>& items, int hosei)
{
    // A static method cannot reach the fixture's own reference.
    Pd& pd = Player();
    Wear(items);
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        pd.soubiItemData[slot] = Worn(slot);
        pd.soubiItemData[slot].hosei = IsGearSid(Worn(slot).sid) ? hosei : 0;
    }
    pd.KelpoStatus = {.lv = level};
    Gfun::Ins().Calc_KelpoStatus(pd.KelpoStatus);
    Gfun::Ins().Calc_HoseiStatus(pd.KelpoStatus);
}

DanjonScript& QuestTest::Script(int danjon)
{
    return ScriptOfDanjon(danjon);
}

std::span<const Gdb::BoukenData> QuestTest::Rows()
{
    // Rows count from 1: at turn 3 this views rows 1 to 3, at turn 0 none.
    return std::span(Player().arrayBD[1].boukenData).subspan(1, Events().turn);
}

std::vector<std::string> QuestTest::Messages()
{
    std::vector<std::string> messages;
    for (const Gdb::BoukenData& row : Rows())
        messages.push_back(row.message);
    return messages;
}

std::vector<int> QuestTest::Finds()
{
    const auto finds = std::span(Player().nowBoukenGetItemId).subspan(1, Player().nowBoukenGetItemNum);
    return {finds.begin(), finds.end()};
}

std::string QuestTest::Outline()
{
    std::string outline;
    bool hasCollapsed = false;
    for (const Gdb::BoukenData& row : Rows()) {
        const std::string word = WordFor(row);
        const bool isClosingRow = row.backColorNum == BackCollapse || row.backColorNum == BackQuest;
        if (word.empty() || (hasCollapsed && isClosingRow))
            continue;
        outline += (outline.empty() ? "" : " ") + word;
        if (row.showOnSw != NoSwitch)
            outline += ">" + std::to_string(row.showOnSw);
        // Set only after the row is added, so the collapse itself stays in the outline and just
        // the closing rows after it are dropped.
        hasCollapsed = hasCollapsed || row.flg == HeroCollapsed;
    }
    return outline;
}
