/*
 * Gives names to the numbers by which items, their categories and the equipment slots are known,
 * together with the limits of the lists and tables that hold them. Several values depend on one
 * another: gear categories equal their slots, and the four gear series run in parallel, 20 apart.
 * Skin is 1, 21, 41 and 61, Divine is 13, 33, 53 and 73. An id alone does not tell the category
 * reliably, which is what ItemData::sid is for.
 */
#pragma once

// Item categories: the values of ItemData::sid and the index of the belongings lists.
constexpr int SidNone = 0; // the empty record
// The four gear categories must stay consecutive, as IsGearSid tests them as one range.
constexpr int SidAtama = 1;
constexpr int SidKarada = 2;
constexpr int SidMaeashi = 3;
constexpr int SidUshiroashi = 4;
// From here on category and slot numbers part: tools are category 5 but fill slots 5 and 6, and
// slot 6 has nothing to do with SidZairyo.
constexpr int SidDougu = 5;
constexpr int SidZairyo = 6;
constexpr int SidKichouhin = 7;
// Differs from SidNone, so the table's item 0 can be told from an empty record. Neither value
// counts as gear.
constexpr int SidNoItem = 99; // item 0 of the item table

/// Gear is what can be strengthened: caps, ponchos, claws and boots.
constexpr bool IsGearSid(int sid)
{
    // True for 1 to 4; 0, 5 and 99 all fail.
    return sid >= SidAtama && sid <= SidUshiroashi;
}

// Equipment slots: the index of Pd::soubiItemData. The four gear slots have the numbers of their categories.
constexpr int SlotAtama = 1;
constexpr int SlotKarada = 2;
// The one gear slot whose strengthening goes to attack; AddStrengthening sends that of the others
// to defence.
constexpr int SlotMaeashi = 3;
constexpr int SlotUshiroashi = 4;
constexpr int SlotDougu1 = 5;
// The last slot. Calc_HoseiStatus loops from SlotAtama up to here, so the slot numbers must have
// no gaps.
constexpr int SlotDougu2 = 6;

// Higher than the last id named below, 130, and well within ItemTableSize.
constexpr int MaxItemId = 140;
constexpr int ItemTableSize = 256;
constexpr int MaxItemRows = 30;  // stacks in one category
// Three rows more than MaxItemRows allows to be filled.
constexpr int ItemListSize = 33; // rows that each list keeps, in use or not
constexpr int MaxStack = 99;
// Equal to the highest threshold in hoseiBonusTable, so the top band is reached only at the very
// maximum.
constexpr int MaxHosei = 99;

// Real ids start at 1, which leaves 0 free to mean no item.
constexpr int ItemNone = 0;

// Head
constexpr int ItemSkinCap = 1;
constexpr int ItemWaterCap = 2;
constexpr int ItemAluminumCap = 3;
constexpr int ItemFlameCap = 4;
constexpr int ItemWindCap = 5;
constexpr int ItemSteelCap = 6;
constexpr int ItemDragonCap = 7;
constexpr int ItemDevilCap = 8;
constexpr int ItemLuckyCap = 9;
constexpr int ItemHealingCap = 10;
constexpr int ItemDarkCap = 11;
constexpr int ItemLightCap = 12;
constexpr int ItemDivineCap = 13;
// Stands after the 13 caps of the shared series and has no counterpart in the Divine or Skin
// style; 34 and 74 are such extras too.
constexpr int ItemHeadLight = 14;

// Body
constexpr int ItemSkinPoncho = 21;
constexpr int ItemWaterPoncho = 22;
constexpr int ItemAluminumPoncho = 23;
constexpr int ItemFlamePoncho = 24;
constexpr int ItemWindPoncho = 25;
constexpr int ItemSteelPoncho = 26;
constexpr int ItemDragonPoncho = 27;
constexpr int ItemDevilPoncho = 28;
constexpr int ItemLuckyPoncho = 29;
constexpr int ItemHealingPoncho = 30;
constexpr int ItemDarkPoncho = 31;
constexpr int ItemLightPoncho = 32;
constexpr int ItemDivinePoncho = 33;
constexpr int ItemWingPoncho = 34;

// Front legs
constexpr int ItemSkinClaws = 41;
constexpr int ItemWaterClaws = 42;
constexpr int ItemAluminumClaws = 43;
constexpr int ItemFlameClaws = 44;
constexpr int ItemWindClaws = 45;
constexpr int ItemSteelClaws = 46;
constexpr int ItemDragonClaws = 47;
constexpr int ItemDevilClaws = 48;
constexpr int ItemLuckyClaws = 49;
constexpr int ItemHealingClaws = 50;
constexpr int ItemDarkClaws = 51;
constexpr int ItemLightClaws = 52;
// The claws end here: 54 has no name, although 14, 34 and 74 do.
constexpr int ItemDivineClaws = 53;

// Hind legs
constexpr int ItemSkinBoots = 61;
constexpr int ItemWaterBoots = 62;
constexpr int ItemAluminumBoots = 63;
constexpr int ItemFlameBoots = 64;
constexpr int ItemWindBoots = 65;
constexpr int ItemSteelBoots = 66;
constexpr int ItemDragonBoots = 67;
constexpr int ItemDevilBoots = 68;
constexpr int ItemLuckyBoots = 69;
constexpr int ItemHealingBoots = 70;
constexpr int ItemDarkBoots = 71;
constexpr int ItemLightBoots = 72;
constexpr int ItemDivineBoots = 73;
constexpr int ItemClimbingBoots = 74;

// Tools
constexpr int ItemKariKari = 81;
constexpr int ItemDryNiboshi = 82;
constexpr int ItemYumMaguro = 83;
constexpr int ItemMatatabi = 84;
constexpr int ItemSilverKey = 85;
constexpr int ItemGoldKey = 86;
constexpr int ItemSleepPowder = 87;
constexpr int ItemIronAxe = 88;
constexpr int ItemFireTool = 89;
constexpr int ItemDiveTool = 90;
constexpr int ItemMagicBottle = 91;
constexpr int ItemRainbowJewel = 92;

// Materials
constexpr int ItemSmallPlate = 101;
constexpr int ItemShortScrew = 102;
constexpr int ItemLargePlate = 103;
constexpr int ItemLongScrew = 104;
constexpr int ItemBrokenCircuit = 105;
constexpr int ItemBrokenCoil = 106;
constexpr int ItemCopperOre = 107;
constexpr int ItemGoldOre = 108;
constexpr int ItemMithrilOre = 109;
constexpr int ItemOldCap = 110;
constexpr int ItemOldPoncho = 111;
constexpr int ItemOldClaws = 112;
constexpr int ItemOldBoots = 113;
constexpr int ItemSpiritBreath = 114;
constexpr int ItemDivineCore = 115;
// Skips 116, which belongs to the valuables below. A test for materials by the range 101 to 118
// would therefore take in ItemRaggedPuzzle.
constexpr int ItemCopperOreSp = 117;
constexpr int ItemGoldOreSp = 118;

// Valuables
constexpr int ItemRaggedPuzzle = 116;
// The valuables go on from 121, apart from ItemRaggedPuzzle at 116, so they form no single range
// either.
constexpr int ItemDoorKey = 121;
constexpr int ItemRedGem = 122;
constexpr int ItemOrangeGem = 123;
constexpr int ItemYellowGem = 124;
constexpr int ItemGreenGem = 125;
constexpr int ItemBlueGem = 126;
constexpr int ItemIndigoGem = 127;
constexpr int ItemPurpleGem = 128;
constexpr int ItemPieceOfWater = 129;
constexpr int ItemPieceOfFire = 130;
