/*
 * Holds the fixed data of the ten dungeons and copies it into the forms that the game reads. Names
 * and floor limits go into the database and are rebuilt at every start, while the treasure slots
 * go into the player record that is passed in, since what has been found belongs to one game. The
 * constant tables count from 0 and their copies from 1, so both loops shift the index.
 */
#include "core/Gdb.h"
#include "core/Pd.h"
#include "core/Text4.h"

namespace {

struct Danjon
{
    Text4 name;
    // Becomes the highest floor in DanjonMaxKaisou. Dragon Mountain starts with 8, its count
    // without the gem.
    int floors;
};

// clang-format off
constexpr std::array<Danjon, DanjonCount> Danjons = {{
    {{"ほらあな", "cave", "hang", "洞穴"}, 5},
    {{"海辺のアジト", "Seaside Hideout", "Nơi ẩn náu bên bờ biển", "海边藏身处"}, 6},
    {{"キリのかかる城", "Castle With Fog", "Lâu đài với sương mù", "有雾的城堡"}, 6},
    {{"炎のようさい", "Fortress of Fire", "Pháo đài lửa", "火之堡垒"}, 7},
    {{"風の浮き島", "Floating Wind Island", "Đảo Gió Nổi", "漂浮的风岛"}, 7},
    {{"鋼鉄のトリデ", "Steel Fort", "Pháo đài thép", "钢铁堡垒"}, 8},
    {{"龍の住む山", "Dragon Mountain", "Núi Rồng", "龙山"}, DragonMountainFloors},
    {{"とうだい", "lighthouse", "hải đăng", "灯塔"}, 10},
    {{"闇の道", "Load of Darkness", "Tải của bóng tối", "黑暗的负荷"}, 15},
    {{"光の階段", "Staircase of Light", "Cầu thang ánh sáng", "光之阶梯"}, 20},
}};

// For each dungeon: seven ordinary finds, a rare one, the silver chest and the gold chest.
constexpr int takaraItemTable[DanjonCount][TakaraSlotCount] = {
    {ItemSkinCap, ItemSkinPoncho, ItemSkinClaws, ItemSkinBoots, ItemKariKari,
     ItemSmallPlate, ItemRaggedPuzzle, ItemLuckyCap, ItemCopperOre, ItemGoldOre},
    {ItemWaterCap, ItemWaterPoncho, ItemWaterClaws, ItemWaterBoots, ItemRaggedPuzzle,
     ItemShortScrew, ItemCopperOre, ItemLuckyPoncho, ItemDryNiboshi, ItemGoldOre},
    {ItemAluminumCap, ItemAluminumPoncho, ItemAluminumClaws, ItemAluminumBoots, ItemDryNiboshi,
     ItemLargePlate, ItemCopperOre, ItemLuckyClaws, ItemYumMaguro, ItemGoldOre},
    {ItemFlameCap, ItemFlamePoncho, ItemFlameClaws, ItemFlameBoots, ItemRaggedPuzzle,
     ItemLongScrew, ItemCopperOre, ItemLuckyBoots, ItemGoldOre, ItemMithrilOre},
    {ItemWindCap, ItemWindPoncho, ItemWindClaws, ItemWindBoots, ItemYumMaguro,
     ItemSmallPlate, ItemCopperOre, ItemHealingCap, ItemGoldOre, ItemOldCap},
    {ItemSteelCap, ItemSteelPoncho, ItemSteelClaws, ItemSteelBoots, ItemRaggedPuzzle,
     ItemShortScrew, ItemGoldOre, ItemHealingPoncho, ItemMatatabi, ItemOldPoncho},
    {ItemDragonCap, ItemDragonPoncho, ItemDragonClaws, ItemDragonBoots, ItemMatatabi,
     ItemLargePlate, ItemGoldOre, ItemHealingClaws, ItemMithrilOre, ItemOldClaws},
    {ItemDevilCap, ItemDevilPoncho, ItemDevilClaws, ItemDevilBoots, ItemRaggedPuzzle,
     ItemLongScrew, ItemGoldOre, ItemHealingBoots, ItemMithrilOre, ItemOldBoots},
    {ItemDarkCap, ItemDarkPoncho, ItemDarkClaws, ItemDarkBoots, ItemRaggedPuzzle,
     ItemCopperOre, ItemGoldOre, ItemSpiritBreath, ItemMithrilOre, ItemDivineCore},
    {ItemLightCap, ItemLightPoncho, ItemLightClaws, ItemLightBoots, ItemMatatabi,
     ItemCopperOre, ItemGoldOre, ItemSpiritBreath, ItemMithrilOre, ItemDivineCore},
};
// clang-format on

} // namespace

// Writes entries 1 to DanjonCount and leaves element 0 as it was, so a dungeon number can index
// these tables directly.
void Gdb::InitialDanjonTables()
{
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        // Dungeon 1 is Danjons[0], the cave with 5 floors.
        const Danjon& danjon = Danjons[dnum - 1];
        for (int language = 0; language < LanguageCount; ++language)
            DanjonName[language][dnum] = danjon.name[language];
        DanjonMaxKaisou[dnum] = danjon.floors;
        DanjonMinKaisou[dnum] = 1;
        DanjonStartKaisou[dnum] = 1;
    }
}

// Works on the record it is given and not on Gfun's, because NewGame calls it while that record is
// still being put together.
void Gdb::InitialTakara(Pd& pd)
{
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        std::vector<GetTakara>& slots = pd.boukenKiroku[dnum].getTakara;
        // Replaces whatever the list held, so every slot starts as not found. The extra element is
        // the unused slot 0.
        slots.assign(TakaraSlotCount + 1, {});
        // Dungeon 1, slot 10 reads takaraItemTable[0][9], the gold ore of the cave's gold chest.
        for (int slot = 1; slot <= TakaraSlotCount; ++slot)
            slots[slot].itemId = takaraItemTable[dnum - 1][slot - 1];
    }
}
