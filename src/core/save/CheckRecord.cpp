/*
 * Tests a loaded record group by group: the cat, the dungeons, the quest, the counts and the logs.
 * The groups share a few helpers, from a plain range test up to the test of an item against the
 * place where it lies. The first bad value ends everything with an exception that names it, and
 * the record itself is only read. The item and dungeon tables of Gdb supply some of the limits, so
 * they must be filled beforehand.
 */
#include "core/save/CheckRecord.h"

#include "core/Pd.h"
#include "core/RecordLimits.h"
#include "quest/LogCodes.h"

#include <stdexcept>

namespace {

using RecordLimits::LargestCount;
using RecordLimits::LargestItemValue;
using RecordLimits::LargestStatusValue;

[[noreturn]] void FailRange(const char* field, int value)
{
    throw std::runtime_error(std::string(field) + " is out of range: " + std::to_string(value));
}

// Both ends are allowed.
void CheckRange(const char* field, int value, int min, int max)
{
    if (value < min || value > max) [[unlikely]]
        FailRange(field, value);
}

// Every save checks some two million of them, so the usual case takes no branch.
void CheckSizes(const char* field, std::initializer_list<int> values, int largest)
{
    // The first loop only gathers whether any value is out. The second runs just in that case, to
    // find the first offender and name it. The limits are symmetric, so negative values pass down
    // to -largest.
    bool isOut = false;
    for (const int value : values)
        isOut |= value < -largest || value > largest;
    if (isOut)
        for (const int value : values)
            CheckRange(field, value, -largest, largest);
}

void CheckLength(const char* field, const auto& list, size_t length)
{
    if (list.size() != length)
        throw std::runtime_error(std::string(field) + " has the wrong length: " + std::to_string(list.size()));
}

void CheckItem(const Gdb::ItemData& item)
{
    CheckRange("an item's id", item.id, ItemNone, MaxItemId);
    // An empty item may carry SidNoItem, which skips the range test. A real item with that sid is
    // still tested.
    if (item.id != ItemNone || item.sid != SidNoItem)
        CheckRange("an item's sid", item.sid, SidNone, SidKichouhin);
    CheckSizes("an item's value",
               {item.num, item.hosei, item.hpup, item.mhp, item.atk, item.def, item.spd, item.jump, item.luck},
               LargestItemValue);
}

/// The game finds an item's list and slot by its sid, and takes what the item is from its id: both must belong where
/// the item lies. An empty record may keep the sid of either empty record.
void CheckItemIn(const Gdb::ItemData& item, int sid)
{
    // This has to come first: it proves that the id is in range, and the lookup in itemData below
    // indexes by it.
    CheckItem(item);
    if (item.id == ItemNone) {
        if (item.sid != SidNone && item.sid != SidNoItem && item.sid != sid)
            throw std::runtime_error("an empty item has the sid " + std::to_string(item.sid));
        return;
    }
    // Comparing the item's own sid is not enough. An item whose sid was altered to suit the list
    // still fails, because the table gives its id another one.
    if (item.sid != sid || Gdb::Ins().itemData[item.id].sid != sid)
        throw std::runtime_error("item " + std::to_string(item.id) + " with the sid " + std::to_string(item.sid) +
                                 " lies among the items of sid " + std::to_string(sid));
}

// A slot before SlotDougu1 has the same number as the sid of its items. From SlotDougu1 on, the
// slots share SidDougu.
constexpr int SidOfSlot(int slot)
{
    return slot >= SlotDougu1 ? SidDougu : slot;
}

void CheckWorn(const Gdb::SoubiData& soubi)
{
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        CheckItemIn(soubi[slot], SidOfSlot(slot));
}

// The caller sets the lowest level: 1 for a cat in play, 0 where the copy may be blank.
void CheckStatus(const Gdb::MyStatus& status, int lowestLevel)
{
    CheckRange("lv", status.lv, lowestLevel, MaxKelpoLevel);
    CheckSizes("a status value",
               {status.maxHP, status.hoseiMaxHP, status.hp, status.atk, status.hoseiATK, status.def, status.hoseiDEF,
                status.spd, status.jump, status.luck},
               LargestStatusValue);
    CheckSizes("exp or gold", {status.exp, status.gold}, LargestCount);
}

// The level is 0 in a copy that was never written.
void CheckSnapshot(const Gdb::MyStatus& status, const Gdb::SoubiData& soubi, int lowestLevel = 0)
{
    CheckStatus(status, lowestLevel);
    CheckWorn(soubi);
}

void CheckCat(const Pd& pd)
{
    CheckStatus(pd.KelpoStatus, 1);
    CheckItem(pd.soubiItemData[0]); // no slot
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        CheckItemIn(pd.soubiItemData[slot], SidOfSlot(slot));
    for (const int count : pd.haveItemNum)
        CheckRange("haveItemNum", count, 0, MaxItemRows);
    for (int sid = SidNone; sid <= SidKichouhin; ++sid) {
        const Gdb::ArrayItemData& list = pd.arrayID[sid];
        // A list keeps its full length however few items it holds. The unused rows are empty
        // items, which CheckItemIn lets through.
        CheckLength("haveItemData", list.haveItemData, ItemListSize);
        for (const Gdb::ItemData& item : list.haveItemData)
            CheckItemIn(item, sid);
    }
}

void CheckDestination(int dnum, int kaisou)
{
    // The dungeon number is tested before it indexes DanjonMaxKaisou in the next check.
    // DragonMountain takes its limit from a constant instead of that table.
    CheckRange("a dungeon", dnum, 1, DanjonCount);
    CheckRange("a target floor", kaisou, 1,
               dnum == DragonMountain ? DragonMountainFloorsWithGem : Gdb::Ins().DanjonMaxKaisou[dnum]);
}

void CheckDanjons(const Pd& pd)
{
    CheckDestination(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou);
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        CheckDestination(dnum, pd.PrevMokuhyouKaisou[dnum]);
        // The list has one entry more than TakaraSlotCount, and the loop below tests that one as
        // well.
        CheckLength("getTakara", pd.boukenKiroku[dnum].getTakara, TakaraSlotCount + 1);
        for (const Gdb::GetTakara& slot : pd.boukenKiroku[dnum].getTakara)
            CheckRange("a treasure's itemId", slot.itemId, ItemNone, MaxItemId);
    }
}

void CheckQuest(const Pd& pd)
{
    // The destination is tested even while no quest is under way, so an idle record must also name
    // a real dungeon and floor.
    CheckDestination(pd.BoukenDanjonNumber, pd.BoukenMokuhyouKaisou);
    // The working copy of a quest under way or back becomes the cat at the return.
    CheckSnapshot(pd.tmpKelpoStatus, pd.tmpSoubiData, pd.QuestState() == QuestIdle ? 0 : 1);
    CheckRange("nowBoukenGetItemNum", pd.nowBoukenGetItemNum, 0, MaxQuestFinds);
    for (const int itemId : pd.nowBoukenGetItemId)
        CheckRange("nowBoukenGetItemId", itemId, ItemNone, MaxItemId);
    // The states are 0 or 101 to 107. The 0 is let past here, while a value in the gap, such as
    // 50, fails.
    if (pd.tonutoQuestState != TonutoQuestNone)
        CheckRange("tonutoQuestState", pd.tonutoQuestState, TonutoQuestTalking, TonutoQuestOpen);
}

void CheckCounts(const Pd& pd)
{
    // This loop takes in each element of boukenKiroku, including index 0, which CheckDanjons
    // leaves out.
    for (const Gdb::ArrayBoukenKiroku& records : pd.boukenKiroku)
        CheckSizes("a dungeon's count", {records.boukenNum, records.killNezumiNum, records.getTakaraNum}, LargestCount);
    CheckSizes("a count",
               {pd.kirokuPlayTime, pd.kirokuTonutoPlayTime, pd.tonutoQuest_KillNezumi, pd.tonutoQuest_GetTakara,
                pd.onboroPlayCount},
               LargestCount);
}

void CheckLogs(const Pd& pd)
{
    CheckRange("showKirokuNumber", pd.showKirokuNumber, 1, LogEntryCount);
    CheckRange("showTurnNumber", pd.showTurnNumber, 0, MaxLogRows);
    for (const int rows : pd.rirekiTurn)
        CheckRange("rirekiTurn", rows, 0, MaxLogRows);
    for (const Gdb::ArrayBoukenData& log : pd.arrayBD) {
        // Row counts go up to MaxLogRows and the list is one longer, so the highest count is still
        // a valid index into it.
        CheckLength("boukenData", log.boukenData, MaxLogRows + 1);
        for (const Gdb::BoukenData& row : log.boukenData) {
            CheckRange("dnum", row.dnum, 0, DanjonCount);
            CheckRange("iconNum", row.iconNum, IconNone, LastIcon);
            CheckRange("backColorNum", row.backColorNum, BackPlain, BackBattle);
            // showOnSw indexes the switch table of 256 entries, so 0 to 255 pass, and 0 is SwNone.
            CheckRange("showOnSw", row.showOnSw, SwNone, SwitchTableSize - 1);
            // Each row has its own copy of the cat and its equipment. The default lowest level
            // applies, so rows that were never filled pass.
            CheckSnapshot(row.KelpoData, row.soubiData);
        }
    }
}

} // namespace

void CheckRecord(const Pd& pd)
{
    CheckCat(pd);
    CheckDanjons(pd);
    CheckQuest(pd);
    CheckCounts(pd);
    CheckLogs(pd);
}
