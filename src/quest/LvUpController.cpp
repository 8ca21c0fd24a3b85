/*
 * Computes the level table from a few rules: experience from bands of levels, gains mostly from
 * the level's last digit. CheckLvUp and ApplyGains only read the table, so Init has to run first;
 * until then every threshold is 0.
 */
#include "quest/LvUpController.h"

#include <algorithm>

namespace {

// Each level up to lastLevel takes this much more experience than the one before.
struct ExpBand
{
    int lastLevel;
    int step;
};

// Must stay sorted by lastLevel for the binary search, and the last band must reach MaxKelpoLevel,
// or the search would end past the array.
constexpr ExpBand ExpBands[] = {
    {9, 10},   {19, 20},  {29, 30},  {39, 50},  {49, 70},  {59, 90},  {69, 110}, {79, 130}, {84, 160},
    {89, 200}, {91, 250}, {92, 260}, {94, 270}, {95, 300}, {96, 400}, {97, 500}, {98, 609}, {99, 1},
};

constexpr int HealthPerLevel = 5;

int ExpStep(int level)
{
    // Finds the first band that ends at or after the level: level 10 skips {9, 10} and takes 20
    // from {19, 20}.
    return std::ranges::lower_bound(ExpBands, level, {}, &ExpBand::lastLevel)->step;
}

// The gains repeat every ten levels, with a few exceptions.
int AttackGain(int level)
{
    if (level % 10 == 4)
        return 2;
    if (level % 10 == 9 && level != 19 && level != 99)
        return 0;
    return 1;
}

int DefenceGain(int level)
{
    if (level % 10 == 6)
        return 3;
    if (level % 10 == 2 && level != 32)
        return 2;
    return 1;
}

} // namespace

void LvUpController::Awake()
{
    Init();
}

void LvUpController::Init()
{
    for (int level = 1; level <= MaxKelpoLevel; ++level) {
        // A running total, so rows are built upwards from the zero in row 0: level 9 ends at 90,
        // level 10 at 110.
        lvupData[level] = {
            .nextExp = lvupData[level - 1].nextExp + ExpStep(level),
            .upMHP = HealthPerLevel,
            .upATK = AttackGain(level),
            .upDEF = DefenceGain(level),
            .upSpd = level == 39 || level == 79 ? 1 : 0,
            .upJump = level == 49 || level == 89 ? 1 : 0,
            .upLuck = 0,
        };
    }
}

bool LvUpController::CheckLvUp(const Gdb::MyStatus& targetStatus) const
{
    return targetStatus.exp >= lvupData[targetStatus.lv].nextExp;
}

void LvUpController::ApplyGains(Gdb::MyStatus& status, int lv, int sign) const
{
    // Passing the same lv with the opposite sign restores the status exactly.
    const LvUpData& gains = lvupData.at(lv);
    status.maxHP += sign * gains.upMHP;
    status.atk += sign * gains.upATK;
    status.def += sign * gains.upDEF;
    status.spd += sign * gains.upSpd;
    status.jump += sign * gains.upJump;
    status.luck += sign * gains.upLuck;
}
