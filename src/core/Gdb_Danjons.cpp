#include "core/Gdb.h"
#include "core/Pd.h"
#include "core/Text4.h"

namespace {

struct Danjon
{
    Text4 name;
    int floors;
    // Seven ordinary finds, a rare one, the silver chest and the gold chest
    std::array<int, TakaraSlotCount> takara;
};

// clang-format off
constexpr std::array<Danjon, DanjonCount> Danjons = {{
    {{"ほらあな", "cave", "hang", "洞穴"}, 5,
     {ItemSkinCap, ItemSkinPoncho, ItemSkinClaws, ItemSkinBoots, ItemKariKari,
      ItemSmallPlate, ItemRaggedPuzzle, ItemLuckyCap, ItemCopperOre, ItemGoldOre}},
    {{"海辺のアジト", "Seaside Hideout", "Nơi ẩn náu bên bờ biển", "海边藏身处"}, 6,
     {ItemWaterCap, ItemWaterPoncho, ItemWaterClaws, ItemWaterBoots, ItemRaggedPuzzle,
      ItemShortScrew, ItemCopperOre, ItemLuckyPoncho, ItemDryNiboshi, ItemGoldOre}},
    {{"キリのかかる城", "Castle With Fog", "Lâu đài với sương mù", "有雾的城堡"}, 6,
     {ItemAluminumCap, ItemAluminumPoncho, ItemAluminumClaws, ItemAluminumBoots, ItemDryNiboshi,
      ItemLargePlate, ItemCopperOre, ItemLuckyClaws, ItemYumMaguro, ItemGoldOre}},
    {{"炎のようさい", "Fortress of Fire", "Pháo đài lửa", "火之堡垒"}, 7,
     {ItemFlameCap, ItemFlamePoncho, ItemFlameClaws, ItemFlameBoots, ItemRaggedPuzzle,
      ItemLongScrew, ItemCopperOre, ItemLuckyBoots, ItemGoldOre, ItemMithrilOre}},
    {{"風の浮き島", "Floating Wind Island", "Đảo Gió Nổi", "漂浮的风岛"}, 7,
     {ItemWindCap, ItemWindPoncho, ItemWindClaws, ItemWindBoots, ItemYumMaguro,
      ItemSmallPlate, ItemCopperOre, ItemHealingCap, ItemGoldOre, ItemOldCap}},
    {{"鋼鉄のトリデ", "Steel Fort", "Pháo đài thép", "钢铁堡垒"}, 8,
     {ItemSteelCap, ItemSteelPoncho, ItemSteelClaws, ItemSteelBoots, ItemRaggedPuzzle,
      ItemShortScrew, ItemGoldOre, ItemHealingPoncho, ItemMatatabi, ItemOldPoncho}},
    {{"龍の住む山", "Dragon Mountain", "Núi Rồng", "龙山"}, DragonMountainFloors,
     {ItemDragonCap, ItemDragonPoncho, ItemDragonClaws, ItemDragonBoots, ItemMatatabi,
      ItemLargePlate, ItemGoldOre, ItemHealingClaws, ItemMithrilOre, ItemOldClaws}},
    {{"とうだい", "lighthouse", "hải đăng", "灯塔"}, 10,
     {ItemDevilCap, ItemDevilPoncho, ItemDevilClaws, ItemDevilBoots, ItemRaggedPuzzle,
      ItemLongScrew, ItemGoldOre, ItemHealingBoots, ItemMithrilOre, ItemOldBoots}},
    {{"闇の道", "Load of Darkness", "Tải của bóng tối", "黑暗的负荷"}, 15,
     {ItemDarkCap, ItemDarkPoncho, ItemDarkClaws, ItemDarkBoots, ItemRaggedPuzzle,
      ItemCopperOre, ItemGoldOre, ItemSpiritBreath, ItemMithrilOre, ItemDivineCore}},
    {{"光の階段", "Staircase of Light", "Cầu thang ánh sáng", "光之阶梯"}, 20,
     {ItemLightCap, ItemLightPoncho, ItemLightClaws, ItemLightBoots, ItemMatatabi,
      ItemCopperOre, ItemGoldOre, ItemSpiritBreath, ItemMithrilOre, ItemDivineCore}},
}};
// clang-format on

} // namespace

void Gdb::InitialDanjonTables()
{
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        const Danjon& danjon = Danjons[dnum - 1];
        for (int language = 0; language < LanguageCount; ++language)
            DanjonName[language][dnum] = danjon.name[language];
        DanjonMaxKaisou[dnum] = danjon.floors;
        DanjonMinKaisou[dnum] = 1;
        DanjonStartKaisou[dnum] = 1;
    }
}

void Gdb::InitialTakara(Pd& pd)
{
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        std::vector<GetTakara>& slots = pd.boukenKiroku[dnum].getTakara;
        slots.assign(TakaraSlotCount + 1, {});
        for (int slot = 1; slot <= TakaraSlotCount; ++slot)
            slots[slot].itemId = Danjons[dnum - 1].takara[slot - 1];
    }
}
