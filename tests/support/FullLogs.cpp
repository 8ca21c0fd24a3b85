/*
 * Fills every log entry with the given number of varied rows. The variety comes from arithmetic on
 * entry and turn and not from chance, so the same player state gives the same logs each time.
 */
#include "support/FullLogs.h"

#include "core/Gfun.h"
#include "quest/LogCodes.h"

namespace {

constexpr int RowsBetweenEquipmentChanges = 100;

Gdb::SoubiData Equipment(int hosei)
{
    const int ids[] = {ItemDragonCap, ItemWindPoncho, ItemSteelClaws, ItemHealingBoots, ItemSilverKey, ItemGoldKey};
    Gdb::SoubiData soubi;
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        // The reference is to the copy in the slot, so the texts and hosei set below leave the
        // item table unchanged. The slots must be consecutive, as they index the ids.
        Gdb::ItemData& item = soubi[slot] = Gdb::Ins().itemData[ids[slot - SlotAtama]];
        item.name = Gfun::Ins().localizeItemName(item.id);
        item.setsumei = Gfun::Ins().localizeItemSetsumei(item.id);
        item.hosei = hosei;
    }
    return soubi;
}

Gdb::BoukenData Row(int entry, int turn)
{
    const Gfun& gfun = Gfun::Ins();
    const int dnum = 1 + entry % DanjonCount;
    // Entry 1, turn 2 gives 7919 + 124 = 8043, and so 43 hp.
    const int mixed = entry * 7919 + turn * turn * 31;
    Gdb::BoukenData row{.dnum = dnum,
                        .danjonName = gfun.GetDanjonName(dnum),
                        .kaisou = 1 + turn / 200,
                        .startKaisou = 1,
                        .mokuhyouKaisou = 5,
                        .message =
                            gfun.localizeItemSetsumei(ItemSmallPlate + mixed % 18) + "\n" + std::to_string(mixed),
                        .iconNum = mixed % LastIcon,
                        .backColorNum = mixed % BackBattle,
                        .KelpoData = gfun.pd.KelpoStatus,
                        .soubiData = Equipment(entry + turn / RowsBetweenEquipmentChanges)};
    row.KelpoData.hp = mixed % 500;
    row.KelpoData.exp = entry * 400 + turn;
    return row;
}

} // namespace

void FillLogs(int rows)
{
    Pd& pd = Gfun::Ins().pd;
    for (int entry = 1; entry <= LogEntryCount; ++entry) {
        // Rows count from 1, and fewer rows than before leave the old ones in place beyond the new
        // count.
        pd.rirekiTurn[entry] = rows;
        for (int turn = 1; turn <= rows; ++turn)
            pd.arrayBD[entry].boukenData[turn] = Row(entry, turn);
    }
}
