#pragma once

#include "core/Gfun.h"
#include "engine/Random.h"
#include "quest/DanjonEventController.h"

#include <algorithm>
#include <array>

/// Short names for what the rules of a quest read and change all the time.
namespace quest {

/// A cap, a poncho, claws and boots of one make.
using GearSet = std::array<int, 4>;
constexpr GearSet WaterGear = {ItemWaterCap, ItemWaterPoncho, ItemWaterClaws, ItemWaterBoots};
constexpr GearSet DragonGear = {ItemDragonCap, ItemDragonPoncho, ItemDragonClaws, ItemDragonBoots};
constexpr GearSet DevilGear = {ItemDevilCap, ItemDevilPoncho, ItemDevilClaws, ItemDevilBoots};
constexpr GearSet LuckyGear = {ItemLuckyCap, ItemLuckyPoncho, ItemLuckyClaws, ItemLuckyBoots};
constexpr GearSet DarkGear = {ItemDarkCap, ItemDarkPoncho, ItemDarkClaws, ItemDarkBoots};
constexpr GearSet DivineGear = {ItemDivineCap, ItemDivinePoncho, ItemDivineClaws, ItemDivineBoots};

constexpr std::array GearSlots = {SlotAtama, SlotKarada, SlotMaeashi, SlotUshiroashi};

inline DanjonEventController& Events()
{
    return DanjonEventController::Ins();
}

inline Pd& Player()
{
    return Gfun::Ins().pd;
}

/// The quest's copy of the cat's status; the one at home changes only when he is back.
inline Gdb::MyStatus& Kelpo()
{
    return Player().tmpKelpoStatus;
}

/// The quest's copy of the item in an equipment slot.
inline Gdb::ItemData& Worn(int slot)
{
    return Player().tmpSoubiData[slot];
}

/// The records of the dungeon that the cat is in.
inline Gdb::ArrayBoukenKiroku& DanjonRecords()
{
    return Player().boukenKiroku[Events().danjonNumber];
}

inline bool Wears(int itemId)
{
    return Events().Check_SoubiItemAtNumber(itemId) != 0;
}

inline int CountWorn(const GearSet& set)
{
    return static_cast<int>(std::ranges::count_if(set, Wears));
}

/// Owned at home. What this quest has found is not owned yet.
inline bool Owns(int itemId)
{
    return Gfun::Ins().Check_HaveItemNum(itemId, false) > 0;
}

// A raised or pending switch is neither on nor off.
inline bool IsOn(int gameSw)
{
    return Player().gameSwitch[gameSw] == SwitchOn;
}

inline bool IsOff(int gameSw)
{
    return Player().gameSwitch[gameSw] == SwitchOff;
}

inline bool IsHardLevel()
{
    return Player().GameLevel == LevelMuzui;
}

inline bool HasCollapsed()
{
    return Player().fBoukenDeadBack;
}

/// True `hits` times in `outOf`. It always draws, even when there is no chance.
inline bool Chance(int hits, int outOf)
{
    return engine::Random::Range(1, outOf + 1) <= hits;
}

/// One of the gear slots whose item qualifies, each as likely as the others.
inline int DrawGearSlot(bool (*qualifies)(const Gdb::ItemData&))
{
    std::array<int, GearSlots.size()> weights{};
    std::ranges::transform(GearSlots, weights.begin(), [=](int slot) { return qualifies(Worn(slot)) ? 100 : 0; });
    return DanjonEventController::rnds(weights);
}

/// Scales in single precision and drops the fraction.
inline int Scaled(int value, float factor)
{
    return static_cast<int>(static_cast<float>(value) * factor);
}

inline std::string Localized(const Text4& line, Placeholders values = {})
{
    return Gfun::Ins().localizeString(line, values);
}

inline const std::string& ItemName(int itemId)
{
    return Gfun::Ins().localizeItemName(itemId);
}

/// An item's name with its strengthening bonus.
inline std::string DisplayName(const Gdb::ItemData& item)
{
    return Gfun::Ins().GetSoubiNameAddHosei(item, true);
}

/// Chests that are sure to hold something.
inline void FindTreasures(int count)
{
    for (int chest = 0; chest < count; ++chest)
        Events().Get_DanjonItem("", true);
}

/// The ores that the cat has ever found in this dungeon, slot by slot: what an Ore Rat here carries.
std::vector<int> KnownOres();

} // namespace quest
