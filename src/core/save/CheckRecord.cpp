#include "core/save/CheckRecord.h"

#include "core/Pd.h"
#include "quest/LogCodes.h"

#include <stdexcept>

namespace {

void CheckRange(const char* field, int value, int min, int max)
{
    if (value < min || value > max)
        throw std::runtime_error(std::string(field) + " is out of range: " + std::to_string(value));
}

void CheckLength(const char* field, const auto& list, size_t length)
{
    if (list.size() != length)
        throw std::runtime_error(std::string(field) + " has the wrong length: " + std::to_string(list.size()));
}

void CheckItem(const Gdb::ItemData& item)
{
    CheckRange("an item's id", item.id, ItemNone, MaxItemId);
    if (item.id != ItemNone || item.sid != SidNoItem)
        CheckRange("an item's sid", item.sid, SidNone, SidKichouhin);
}

// The level is 0 in a copy that was never written.
void CheckSnapshot(const Gdb::MyStatus& status, const Gdb::SoubiData& soubi)
{
    CheckRange("lv", status.lv, 0, MaxKelpoLevel);
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        CheckItem(soubi[slot]);
}

void CheckCat(const Pd& pd)
{
    CheckRange("KelpoStatus.lv", pd.KelpoStatus.lv, 1, MaxKelpoLevel);
    for (const Gdb::ItemData& item : pd.soubiItemData)
        CheckItem(item);
    for (const int count : pd.haveItemNum)
        CheckRange("haveItemNum", count, 0, MaxItemRows);
    for (const Gdb::ArrayItemData& list : pd.arrayID) {
        CheckLength("haveItemData", list.haveItemData, ItemListSize);
        for (const Gdb::ItemData& item : list.haveItemData)
            CheckItem(item);
    }
}

void CheckDestination(int dnum, int kaisou)
{
    CheckRange("a dungeon", dnum, 1, DanjonCount);
    CheckRange("a target floor", kaisou, 1,
               dnum == DragonMountain ? DragonMountainFloorsWithGem : Gdb::Ins().DanjonMaxKaisou[dnum]);
}

void CheckDanjons(const Pd& pd)
{
    CheckDestination(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou);
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        CheckDestination(dnum, pd.PrevMokuhyouKaisou[dnum]);
        CheckLength("getTakara", pd.boukenKiroku[dnum].getTakara, TakaraSlotCount + 1);
        for (const Gdb::GetTakara& slot : pd.boukenKiroku[dnum].getTakara)
            CheckRange("a treasure's itemId", slot.itemId, ItemNone, MaxItemId);
    }
}

void CheckQuest(const Pd& pd)
{
    CheckDestination(pd.BoukenDanjonNumber, pd.BoukenMokuhyouKaisou);
    CheckSnapshot(pd.tmpKelpoStatus, pd.tmpSoubiData);
    CheckRange("nowBoukenGetItemNum", pd.nowBoukenGetItemNum, 0, MaxQuestFinds);
    for (const int itemId : pd.nowBoukenGetItemId)
        CheckRange("nowBoukenGetItemId", itemId, ItemNone, MaxItemId);
    if (pd.tonutoQuestState != TonutoQuestNone)
        CheckRange("tonutoQuestState", pd.tonutoQuestState, TonutoQuestTalking, TonutoQuestOpen);
}

void CheckLogs(const Pd& pd)
{
    CheckRange("showKirokuNumber", pd.showKirokuNumber, 1, LogEntryCount);
    CheckRange("showTurnNumber", pd.showTurnNumber, 0, MaxLogRows);
    for (const int rows : pd.rirekiTurn)
        CheckRange("rirekiTurn", rows, 0, MaxLogRows);
    for (const Gdb::ArrayBoukenData& log : pd.arrayBD) {
        CheckLength("boukenData", log.boukenData, MaxLogRows + 1);
        for (const Gdb::BoukenData& row : log.boukenData) {
            CheckRange("dnum", row.dnum, 0, DanjonCount);
            CheckRange("iconNum", row.iconNum, IconNone, LastIcon);
            CheckRange("backColorNum", row.backColorNum, BackPlain, BackBattle);
            CheckRange("showOnSw", row.showOnSw, SwNone, SwitchTableSize - 1);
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
    CheckLogs(pd);
}
