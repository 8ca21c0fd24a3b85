#pragma once

#include <array>

/// What gear gains on top of its strengthening bonus once the bonus has reached a band.
struct HoseiBonus
{
    int fromHosei = 0;
    int def = 0; // caps, ponchos and boots
    int atk = 0; // claws
    int mhp = 0;
};

constexpr std::array<HoseiBonus, 11> hoseiBonusTable = {{
    {99, 80, 120, 120},
    {95, 70, 100, 100},
    {90, 60, 90, 90},
    {85, 50, 80, 80},
    {80, 40, 70, 70},
    {75, 30, 60, 60},
    {70, 25, 50, 50},
    {65, 20, 40, 40},
    {60, 15, 30, 30},
    {55, 10, 20, 20},
    {50, 5, 10, 10},
}};

constexpr HoseiBonus HoseiBonusFor(int hosei)
{
    for (const HoseiBonus& band : hoseiBonusTable) {
        if (hosei >= band.fromHosei)
            return band;
    }
    return {};
}
