/*
 * Builds the item texts in every language and then the item table, which holds one ready-made
 * record per id. A record is put together from three sources: the texts, a category worked out
 * from the id, and the effects listed in Stats. Belongings start as copies of these records, so
 * what is set here is what a newly found item carries.
 */
#include "core/Gdb.h"
#include "core/ItemTexts.h"

namespace {

// One row of effects. Items without a row keep zeros, so ores and puzzle pieces need no entry.
struct ItemStats
{
    // The rows of Stats are filled in by position, so a change of this order must be made in all
    // of them. The last seven fields are copied one by one in InitialItemTable, and a new effect
    // needs a line there too.
    int id, hpup, mhp, atk, def, spd, jump, luck;
};

// The items that have an effect when worn.
// clang-format off
constexpr ItemStats Stats[] = {
    //                    hpup  mhp  atk  def  spd jump luck
    {ItemSkinCap,           0,   0,   0,   5,   0,   0,   0},
    {ItemWaterCap,          0,   0,   0,  10,   0,   0,   0},
    {ItemAluminumCap,       0,   0,   0,  15,   0,   0,   0},
    {ItemFlameCap,          0,   0,   0,  20,   0,   0,   0},
    {ItemWindCap,           0,   0,   0,  25,   1,   0,   0},
    {ItemSteelCap,          0,   0,   0,  30,  -1,  -1,   0},
    {ItemDragonCap,         0,   0,   0,  35,   0,   0,   0},
    {ItemDevilCap,          0,   0,   0,  40,   0,   0,   0},
    {ItemLuckyCap,          0,   0,   0,  10,   0,   0,   1},
    {ItemHealingCap,       20,   0,   0,  10,   0,   0,   0},
    {ItemDarkCap,           5,   0,   0,  50,   0,   0,   0},
    {ItemLightCap,         10,  10,   0,  60,   0,   0,   0},
    {ItemDivineCap,        20,  20,   0,  80,   2,   0,   0},
    {ItemHeadLight,         0,   0,   0,  15,   0,   0,   0},
    {ItemSkinPoncho,        0,   0,   0,   5,   0,   0,   0},
    {ItemWaterPoncho,       0,   0,   0,  10,   0,   0,   0},
    {ItemAluminumPoncho,    0,   0,   0,  15,   0,   0,   0},
    {ItemFlamePoncho,       0,   0,   0,  20,   0,   0,   0},
    {ItemWindPoncho,        0,   0,   0,  25,   1,   0,   0},
    {ItemSteelPoncho,       0,   0,   0,  30,  -1,  -1,   0},
    {ItemDragonPoncho,      0,   0,   0,  35,   0,   0,   0},
    {ItemDevilPoncho,       0,   0,   0,  40,   0,   0,   0},
    {ItemLuckyPoncho,       0,   0,   0,  10,   0,   0,   1},
    {ItemHealingPoncho,    20,   0,   0,  10,   0,   0,   0},
    {ItemDarkPoncho,        5,   0,   0,  50,   1,   0,   0},
    {ItemLightPoncho,      10,  10,   0,  60,   1,   0,   0},
    {ItemDivinePoncho,     20,  20,   0,  80,   0,   2,   0},
    {ItemWingPoncho,        0,   0,   0,  25,   0,   3,   0},
    {ItemSkinClaws,         0,   0,   5,   0,   0,   0,   0},
    {ItemWaterClaws,        0,   0,  10,   0,   0,   0,   0},
    {ItemAluminumClaws,     0,   0,  15,   0,   0,   0,   0},
    {ItemFlameClaws,        0,   0,  20,   0,   1,   0,   0},
    {ItemWindClaws,         0,   0,  25,   0,   0,   0,   0},
    {ItemSteelClaws,        0,   0,  30,   0,  -1,  -1,   0},
    {ItemDragonClaws,       0,   0,  35,   0,   0,   0,   0},
    {ItemDevilClaws,        0,   0,  40,   0,   0,   0,   0},
    {ItemLuckyClaws,        0,   0,  10,   0,   0,   0,   1},
    {ItemHealingClaws,     20,   0,  10,   0,   0,   0,   0},
    {ItemDarkClaws,         5,   0,  50,   0,   0,   0,   0},
    {ItemLightClaws,       10,  10,  60,   0,   0,   0,   0},
    {ItemDivineClaws,      20,  20,  80,   0,   2,   0,   0},
    {ItemSkinBoots,         0,   0,   0,   5,   0,   0,   0},
    {ItemWaterBoots,        0,   0,   0,  10,   0,   0,   0},
    {ItemAluminumBoots,     0,   0,   0,  15,   0,   0,   0},
    {ItemFlameBoots,        0,   0,   0,  20,   1,   0,   0},
    {ItemWindBoots,         0,   0,   0,  25,   0,   0,   0},
    {ItemSteelBoots,        0,   0,   0,  30,  -1,  -1,   0},
    {ItemDragonBoots,       0,   0,   0,  35,   0,   0,   0},
    {ItemDevilBoots,        0,   0,   0,  40,   0,   0,   0},
    {ItemLuckyBoots,        0,   0,   0,  10,   0,   0,   1},
    {ItemHealingBoots,     20,   0,   0,  10,   0,   0,   0},
    {ItemDarkBoots,         5,   0,   0,  50,   0,   0,   0},
    {ItemLightBoots,       10,  10,   0,  60,   0,   0,   0},
    {ItemDivineBoots,      20,  20,   0,  80,   0,   2,   0},
    {ItemClimbingBoots,     0,   0,   0,  35,   0,   0,   0},
    {ItemKariKari,          0,  50,   0,   0,   0,   0,   0},
    {ItemDryNiboshi,        0,   0,  10,   0,   0,   0,   0},
    {ItemYumMaguro,         0,   0,   0,  10,   0,   0,   0},
    {ItemMatatabi,          0,  50,   5,   5,   0,   0,   0},
};
// clang-format on

constexpr int IdsPerCategory = 20;

// Ids that are kept free for later items still have a category, and a blank for their Japanese name.
constexpr std::string_view VacantName = "\u3000";

// Ids are dealt out in blocks of twenty, in the order of the category codes: ids 1 to 20 give
// SidAtama, since (20 - 1) / 20 is 0, and id 21 gives the next one. An item added to the wrong
// block therefore lands in the wrong list. The ragged puzzle is the exception and is assigned by
// name.
constexpr int SidOfItem(int id)
{
    return id == ItemRaggedPuzzle ? SidKichouhin : SidAtama + (id - 1) / IdsPerCategory;
}

} // namespace

// The first pass gives every id the blank Japanese name, and the second overwrites those that have
// texts. In the other languages, an id without texts is not written at all.
void Gdb::InitialItemTexts()
{
    for (int id = 1; id <= MaxItemId; ++id)
        itemName[LanguageJapanese][id] = VacantName;

    // Gear and goods are laid into the same grids by id; if an id occurred twice, the later text
    // would win. The ids index the arrays unchecked, so they must not exceed MaxItemId.
    for (const std::span<const ItemText> texts : {GearTexts(), GoodsTexts()}) {
        for (const ItemText& item : texts) {
            for (int language = 0; language < LanguageCount; ++language) {
                itemName[language][item.id] = item.name[language];
                itemSetsumei[language][item.id] = item.setsumei[language];
            }
        }
    }
}

// Must run after InitialItemTexts, or the names and descriptions copied here would be missing.
void Gdb::InitialItemTable()
{
    // Clears the records first, so a second run leaves no old effects behind.
    itemData = {};
    // The loop below starts at 1, so the record that stands for no item gets its category here.
    itemData[ItemNone].sid = SidNoItem;
    for (int id = 1; id <= MaxItemId; ++id) {
        ItemData& item = itemData[id];
        item.id = id;
        // The record holds Japanese whatever the current language is. Gfun::GetItem replaces both
        // texts when the item starts a new stack.
        item.name = itemName[LanguageJapanese][id];
        item.setsumei = itemSetsumei[LanguageJapanese][id];
        item.sid = SidOfItem(id);
        // A copy of this record can go straight into the belongings as a stack of one.
        item.num = 1;
    }
    // Lays the effects over the finished records. The Light Cap, for example, gets 10 recovery, 10
    // health and 60 defence, and its bonus stays 0.
    for (const ItemStats& stats : Stats) {
        ItemData& item = itemData[stats.id];
        item.hpup = stats.hpup;
        item.mhp = stats.mhp;
        item.atk = stats.atk;
        item.def = stats.def;
        item.spd = stats.spd;
        item.jump = stats.jump;
        item.luck = stats.luck;
    }
}
