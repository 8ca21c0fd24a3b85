/*
 * Names the rows of the enemy table and the id ranges that group them. The numbers have to agree
 * with the list that fills the table, or a name would lead to another rat.
 */
#pragma once

// Rows of the enemy table.
enum EnemyId : int {
    NoEnemy = 0,
    KousekiNezumiId = 54, // the Ore Rat

    EnemyWaterRatMaster = 55,
    EnemySwordRatMaster = 56,
    EnemyFireRatMaster = 57,
    EnemyWindRatMaster = 58,
    EnemySteelRatMaster = 59,
    EnemyDragonRatMaster = 60,
    EnemyDevilneAtAltar = 61,
    EnemyDevilneInDarkness = 62,
    EnemyGreatSpiritRat = 63,

    EnemySwimmingRat = 64,
    EnemySpearRat = 65,
    EnemyHeatRat = 66,
    EnemySquallRat = 67,
    EnemyHardestRat = 68,
    EnemyAstrayDragonRat = 69,
    EnemyRageRat = 70,
    EnemyDarkRatMaster = 71,
    EnemyLightSpiritRat = 72,
};

struct EnemyIdRange
{
    int first;
    int last;

    constexpr bool Contains(int id) const { return id >= first && id <= last; }
};

inline constexpr int NezumiIdsPerDanjon = 5;
inline constexpr EnemyIdRange DanjonNezumiIds = {1, 50};
// Built from its end points, so every id from 55 to 63 counts as a boss.
inline constexpr EnemyIdRange BossNezumiIds = {EnemyWaterRatMaster, EnemyGreatSpiritRat};
inline constexpr EnemyIdRange MiddleBossNezumiIds = {EnemySwimmingRat, EnemyLightSpiritRat};
inline constexpr EnemyIdRange BlankEnemyIds = {73, 128};

// The everyday rat of a dungeon: the first id of its block.
constexpr int DanjonNezumiId(int danjonNumber)
{
    // Dungeon 3 gives 1 + 2 * 5 = 11, the first Dagger Rat; dungeon 10 gives 46.
    return DanjonNezumiIds.first + (danjonNumber - 1) * NezumiIdsPerDanjon;
}
