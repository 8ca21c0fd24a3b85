/*
 * Turns item records into the lines that the player reads: a name with its bonus and count, a list
 * of effects, and a description that joins both texts. Names and descriptions are looked up by id
 * in the current language, not taken from the record, whose own texts may be in another one.
 */
#include "core/Gfun.h"
#include "core/HoseiBonus.h"

namespace {

constexpr Text4 RecoverLabel = {"回復", "Recover", "Hồi phục", "恢复"};
constexpr Text4 HpLabel = {"体力", "HP", "HP", "HP"};
constexpr Text4 AtkLabel = {"攻撃", "ATK", "ATK", "ATK"};
constexpr Text4 DefLabel = {"防御", "DEF", "DEF", "DEF"};
constexpr Text4 SpdLabel = {"速さ", "SPD", "SPD", "SPD"};
constexpr Text4 JumpLabel = {"跳び", "JUMP", "JUMP", "JUMP"};
constexpr Text4 LuckLabel = {"幸運", "LUCK", "LUCK", "LUCK"};

// "+5", "-1", and the sign alone for 0
std::string Signed(int value)
{
    if (value == 0)
        return "+";
    return (value > 0 ? "+" : "") + std::to_string(value);
}

} // namespace

std::string Gfun::GetSoubiNameAddHosei(const Gdb::ItemData& targetItem, bool noNum) const
{
    const std::string& name = localizeItemName(targetItem.id);
    const std::string count = " x" + std::to_string(targetItem.num);
    if (targetItem.hosei < 0)
        return "★" + name + std::to_string(targetItem.hosei) + count;

    std::string text = name;
    // The hollow star marks a bonus that has reached MaxHosei.
    if (targetItem.hosei > 0)
        text = (targetItem.hosei >= MaxHosei ? "☆" : "★") + name + "[" + Signed(targetItem.hosei) + "]";
    if (!noNum && targetItem.num >= 2)
        text += count;
    return text;
}

std::string Gfun::GetItemNameAddNum(const Gdb::ItemData& targetItem) const
{
    return GetSoubiNameAddHosei(targetItem, false);
}

// Shows the effects with the strengthening worked in. The bonus itself raises attack on claws and
// defence on other gear, and HoseiBonusFor adds a further step.
std::string Gfun::Get_ItemPowerUpString(const Gdb::ItemData& itemData) const
{
    const HoseiBonus step = HoseiBonusFor(itemData.hosei);
    const bool isClaws = itemData.sid == SidMaeashi;
    const bool isArmour = IsGearSid(itemData.sid) && !isClaws;

    std::string text;
    // The test looks at the value without the strengthening, so a bonus doesn't make an effect
    // appear that the item lacks. Skin Claws with attack 5 and bonus 3 show 5 + 3 plus the step's
    // attack.
    const auto addEffect = [&](const Text4& label, int value, int strengthening = 0) {
        if (value != 0)
            text += localizeString(label) + Signed(value + strengthening) + " ";
    };
    addEffect(RecoverLabel, itemData.hpup);
    // Here the step is part of the tested value, so strengthening can bring up health on an item
    // that has none of its own.
    addEffect(HpLabel, itemData.mhp + step.mhp);
    addEffect(AtkLabel, itemData.atk, isClaws ? itemData.hosei + step.atk : 0);
    addEffect(DefLabel, itemData.def, isArmour ? itemData.hosei + step.def : 0);
    addEffect(SpdLabel, itemData.spd);
    addEffect(JumpLabel, itemData.jump);
    addEffect(LuckLabel, itemData.luck);
    return text;
}

std::string Gfun::Get_ItemPowerUpStringForItemId(int itemId) const
{
    // The table's record has a bonus of 0, so this describes the item as it is before
    // strengthening.
    return Get_ItemPowerUpString(Gdb::Ins().itemData.at(itemId));
}

std::string Gfun::Get_ItemSetsumei(const Gdb::ItemData& itemData) const
{
    return localizeItemSetsumei(itemData.id) + "\n\n" + Get_ItemPowerUpString(itemData);
}

std::string Gfun::Get_ItemSetsumeiForItemId(int itemId) const
{
    return Get_ItemSetsumei(Gdb::Ins().itemData.at(itemId));
}
