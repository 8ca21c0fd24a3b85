#pragma once

#include "core/Text4.h"

#include <span>

/// An item's name and description, from which Gdb fills its text grids.
struct ItemText
{
    int id;
    Text4 name;
    Text4 setsumei;
};

std::span<const ItemText> GearTexts();
std::span<const ItemText> GoodsTexts();
