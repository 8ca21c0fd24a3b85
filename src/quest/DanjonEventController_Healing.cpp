// The cat's health, and what his equipment does by itself.

#include "quest/QuestState.h"
#include "quest/text/HealingLines.h"

using namespace quest;
using namespace lines::healing;

namespace {

constexpr int BlessingHealth = 100;
constexpr std::array ToolSlots = {SlotDougu1, SlotDougu2};
// With two different snacks packed, the one that stands earlier here is eaten first.
constexpr std::array Snacks = {ItemKariKari, ItemDryNiboshi, ItemYumMaguro, ItemMatatabi};

int MissingHp()
{
    return Kelpo().TotalMaxHP() - Kelpo().hp;
}

bool HasSpring(int danjon)
{
    return danjon == SeasideHideout || danjon == FortressOfFire || danjon == DragonMountain;
}

} // namespace

int DanjonEventController::GetHp(int hp)
{
    // Returns what was really healed, for the message: 30 offered with 12 missing gives 12.
    const int healed = std::min(hp, MissingHp());
    Kelpo().hp += healed;
    return healed;
}

bool DanjonEventController::LostHp(int hp)
{
    // Health stops at zero, and the answer tells whether it got there. Nothing is printed here;
    // the caller writes its own row first and then calls Print_Kelpo_Down.
    Kelpo().hp = std::max(Kelpo().hp - hp, 0);
    return Kelpo().hp == 0;
}

int DanjonEventController::Check_SoubiItemAtNumber(int ItemNum) const
{
    const Gdb::SoubiData& worn = Player().tmpSoubiData;
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        if (worn[slot].id == ItemNum)
            return slot;
    }
    return 0;
}

void DanjonEventController::Action_LostSoubiItem(int itemSoubiPos)
{
    // The slot is overwritten with the blank item. A position outside the worn slots is ignored.
    if (itemSoubiPos >= SlotAtama && itemSoubiPos <= SlotDougu2)
        Worn(itemSoubiPos) = Gdb::Ins().blankItemData;
}

void DanjonEventController::Print_PokaPoka(int hp, int gameSw)
{
    const bool isWater = HasSpring(danjonNumber);
    const Text4& heals = isWater ? WaterHeals : SunHeals;
    const Text4& refreshes = isWater ? WaterRefreshes : SunRefreshes;
    // The healing happens inside the second branch, while the message is put together. At full
    // health only the refreshing text is told.
    std::string message = MissingHp() == 0 ? Localized(refreshes) : Localized(heals, {{"n", GetHp(hp)}});
    Print_Normal_Message(std::move(message), IconHeal, BackPlain, gameSw);
}

void DanjonEventController::Check_Oyatsu()
{
    if (IsOn(SwAllTakara)) {
        Kelpo().hp += BlessingHealth;
        Kelpo().hoseiMaxHP += BlessingHealth;
        Print_Normal_Message(Localized(Blessing), IconBoost, BackPlain, NoSwitch);
    }

    // A snack's gains were in the status when the cat set out; eating it only empties the slot.
    for (size_t eaten = 0; eaten < ToolSlots.size(); ++eaten) {
        // Searched afresh in each round, with as many rounds as there are tool slots, so two of
        // the same snack are both eaten.
        const auto snack = std::ranges::find_if(Snacks, Wears);
        if (snack == Snacks.end())
            return;
        const std::string gains = Gfun::Ins().Get_ItemPowerUpStringForItemId(*snack);
        Print_Normal_Message(Localized(EatsSnack, {{"item", ItemName(*snack)}, {"gains", gains}}), IconBoost, BackPlain,
                             NoSwitch);
        // Without this the next round would find the same snack again.
        Action_LostSoubiItem(Check_SoubiItemAtNumber(*snack));
    }
}

void DanjonEventController::Action_SoubiHealing()
{
    if (MissingHp() == 0)
        return;

    // The gear's healing is added up and told in one row, and it comes before the food, so that
    // food is weighed against what is still missing.
    int gearHealing = 0;
    for (const int slot : GearSlots)
        gearHealing += Worn(slot).hpup;
    if (gearHealing > 0)
        Print_Normal_Message(Localized(GearHeals, {{"n", GetHp(gearHealing)}}), IconHeal, BackHeal, NoSwitch);

    // Food is eaten only when none of it would go to waste.
    for (const int slot : ToolSlots) {
        // A reference to the worn slot itself, so the row with the food's name must be written
        // before the slot is emptied.
        const Gdb::ItemData& food = Worn(slot);
        // Food worth 50 stays packed while 40 is missing and is eaten once 50 is. A tool that
        // heals nothing is passed over.
        if (food.hpup == 0 || MissingHp() < food.hpup)
            continue;
        Print_Normal_Message(Localized(EatsFood, {{"item", food.name}, {"n", GetHp(food.hpup)}}), IconHeal, BackHeal,
                             NoSwitch);
        Action_LostSoubiItem(slot);
    }
}
