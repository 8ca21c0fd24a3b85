/*
 * Changes the level, hosei and belongings from the debug panel. Level and hosei changes write to
 * `pd` and then call Recompute, so that the status is worked out again from the new values. The
 * item shortcuts hand things out through Give.
 */
#include "debug/DebugController.h"

#include "core/Gfun.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "quest/LvUpController.h"

namespace {

constexpr int PuzzleSlot = 6;

void Recompute()
{
    Gfun& game = Gfun::Ins();
    game.Calc_KelpoStatus(game.pd.KelpoStatus);
    game.Calc_HoseiStatus(game.pd.KelpoStatus);
}

// Makes a separate call for each copy, finishing one item before the next: two ids with three
// copies make six calls, all with the same hosei.
void Give(std::initializer_list<int> itemIds, int copies = 1, int hosei = 0)
{
    for (const int itemId : itemIds)
        for (int copy = 0; copy < copies; ++copy)
            Gfun::Ins().GetItemAtItemId(itemId, hosei);
}

} // namespace

void DebugController::LevelUp()
{
    Gdb::MyStatus& status = Gfun::Ins().pd.KelpoStatus;
    // Reads the entry of the level being left, so this must come before `lv` rises: going from 4
    // to 5 takes nextExp from entry 4.
    status.exp = LvUpController::Ins().lvupData[status.lv].nextExp;
    status.lv = std::min(status.lv + 1, MaxKelpoLevel);
    Recompute();
}

void DebugController::LevelDown()
{
    Gfun::Ins().LevelDown(Gfun::Ins().pd.KelpoStatus);
    Recompute();
}

void DebugController::ChangeHosei(int pos, int step)
{
    // Other positions are ignored before they can index the slots.
    if (pos < 0 || pos > SlotDougu2)
        return;
    int& hosei = Gfun::Ins().pd.soubiItemData[pos].hosei;
    // Stops at both ends: a step of -1 from 0 stays at 0.
    hosei = std::clamp(hosei + step, 0, MaxHosei);
    Recompute();
}

void DebugController::SetTargetItem(int itemId)
{
    // Entry 0 is never chosen, and stepping past either end stays put instead of wrapping. Start
    // comes through here, so textTargetItem must be set before it runs.
    targetItemId = std::clamp(itemId, 1, ItemTableSize - 1);
    textTargetItem->SetText(std::to_string(targetItemId) + ":" + Gdb::Ins().itemData[targetItemId].name);
}

void DebugController::Target_Item_Get()
{
    Give({targetItemId});
}

void DebugController::Get_Onboro_Puzzle()
{
    Give({ItemRaggedPuzzle});
}

void DebugController::Debug_Get_Onboro_Puzzle_One()
{
    Get_Onboro_Puzzle();
    engine::Log::Info("GetItem = " + std::to_string(ItemRaggedPuzzle));
}

void DebugController::Debug_Check_Onboro_Puzzle()
{
    const Gfun& game = Gfun::Ins();
    engine::Log::Info("PuzzleNum = " + std::to_string(game.Check_HaveItemNum(ItemRaggedPuzzle, false)));
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon)
        engine::Log::Info("danjon = " + std::to_string(danjon) +
                          "  item = " + std::to_string(game.pd.boukenKiroku[danjon].getTakara[PuzzleSlot].itemId));
}

void DebugController::Get_Tsuyoi_Soubi()
{
    Give({ItemSkinCap, ItemSkinPoncho, ItemSkinBoots}, 1, 20);
    Give({ItemSkinClaws}, 1, 40);
}

void DebugController::GetItem_HeadLightMake()
{
    Give({ItemSmallPlate, ItemShortScrew, ItemLargePlate, ItemLongScrew}, 2);
}

void DebugController::GetItem_Kouseki()
{
    Give({ItemCopperOre, ItemGoldOre, ItemMithrilOre}, 2);
}

void DebugController::Get_AllSoubi()
{
    // Both ends of a pair are included, and every id between them is given, so renumbering items
    // changes what this hands out.
    constexpr std::pair<int, int> Ranges[] = {{ItemSkinCap, ItemHeadLight},     {ItemSkinPoncho, ItemWingPoncho},
                                              {ItemSkinClaws, ItemDivineClaws}, {ItemSkinBoots, ItemClimbingBoots},
                                              {ItemKariKari, ItemMagicBottle},  {ItemSmallPlate, ItemOldBoots}};
    for (const auto& [first, last] : Ranges)
        for (int itemId = first; itemId <= last; ++itemId)
            Give({itemId});
}

void DebugController::test_GouseiMode()
{
    Pd& pd = Gfun::Ins().pd;
    pd.gameSwitch[SwKouseki] = SwitchOn;
    // Replaces whatever the slot held with the table's entry; the four caps given next come on top
    // of it.
    pd.soubiItemData[SlotAtama] = Gdb::Ins().itemData[ItemSkinCap];
    Give({ItemSkinCap, ItemSkinPoncho, ItemSkinClaws, ItemKariKari, ItemSmallPlate}, 4);
    Give({ItemSkinBoots}, 2);
    Give({ItemWaterCap, ItemWaterPoncho, ItemWaterClaws, ItemWaterBoots, ItemDryNiboshi});
    Give({ItemShortScrew}, 6);
    Give({ItemCopperOre}, 5);
    Give({ItemGoldOre}, 4);
    Give({ItemMithrilOre}, 3);
}
