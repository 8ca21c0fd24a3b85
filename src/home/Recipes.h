#pragma once

#include "core/ItemCodes.h"
#include "core/StoryCodes.h"
#include "talk/TalkCodes.h"

#include <array>

struct Ingredient
{
    int itemId = ItemNone;
    int count = 0;
};

/// Something that Grandpa can make, once the talk of its switch has been told.
struct Recipe
{
    static constexpr int MaxIngredients = 5;

    int gameSw = SwNone;
    int itemId = ItemNone;
    int talk = TalkNone;
    std::array<Ingredient, MaxIngredients> ingredients{};
};

constexpr Recipe DivineRecipe(int gameSw, int oldGear, int itemId, int talk)
{
    return {gameSw,
            itemId,
            talk,
            {{{oldGear, 1}, {ItemDivineCore, 3}, {ItemSpiritBreath, 3}, {ItemMithrilOre, 5}, {ItemGoldOre, 10}}}};
}

/// The recipe whose product is drawn by chance, and is copper ore unless the draw is lucky.
constexpr int OreRecipe = 6;

/// Numbered from 1, in the order of the crafting list.
// clang-format off
inline constexpr Recipe Recipes[] = {
    {},
    {SwFog, ItemHeadLight, TalkMadeHeadLight,
     {{{ItemSmallPlate, 3}, {ItemShortScrew, 3}}}},
    {SwFireWall, ItemFireTool, TalkMadeFireTool,
     {{{ItemWaterClaws, 2}, {ItemSmallPlate, 5}, {ItemShortScrew, 5}, {ItemLargePlate, 5}}}},
    {SwStrongWind, ItemWingPoncho, TalkMadeWingPoncho,
     {{{ItemAluminumPoncho, 3}, {ItemSkinPoncho, 3}, {ItemShortScrew, 5}, {ItemLargePlate, 5}, {ItemLongScrew, 5}}}},
    {SwSteepRoad, ItemClimbingBoots, TalkMadeClimbingBoots,
     {{{ItemAluminumClaws, 4}, {ItemSkinBoots, 2}, {ItemSteelBoots, 2}, {ItemSmallPlate, 10}, {ItemShortScrew, 10}}}},
    {SwDiveToolWanted, ItemDiveTool, TalkMadeDiveTool,
     {{{ItemSkinCap, 3}, {ItemWaterCap, 3}, {ItemWindPoncho, 3}, {ItemLargePlate, 10}, {ItemLongScrew, 10}}}},
    {SwOreExtraction, ItemCopperOre, TalkCopperOre,
     {{{ItemSmallPlate, 1}, {ItemShortScrew, 1}, {ItemLargePlate, 1}, {ItemLongScrew, 1}}}},
    DivineRecipe(SwOldCap, ItemOldCap, ItemDivineCap, TalkMadeDivineCap),
    DivineRecipe(SwOldPoncho, ItemOldPoncho, ItemDivinePoncho, TalkMadeDivinePoncho),
    DivineRecipe(SwOldClaws, ItemOldClaws, ItemDivineClaws, TalkMadeDivineClaws),
    DivineRecipe(SwOldBoots, ItemOldBoots, ItemDivineBoots, TalkMadeDivineBoots),
};
// clang-format on
