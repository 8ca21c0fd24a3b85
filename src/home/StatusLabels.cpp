/*
 * Builds a line of stars: the game's own star string, then faint places.
 */
#include "home/StatusLabels.h"

#include "core/GameCodes.h"
#include "core/Gfun.h"

#include <algorithm>

namespace {

/// Ink at a quarter of its strength.
constexpr std::string_view FaintInk = "<color=#32323240>";
constexpr std::string_view Place = "★";

} // namespace

std::string StatusLabels::StarsWithPlaces(int stars)
{
    std::string text = Gfun::Ins().GetStarString(stars);
    // Clamping keeps the count from 0 to MaxStars; with a MaxStars of 4, 3 stars leave one place.
    const int missing = MaxStars - std::clamp(stars, 0, MaxStars);
    if (missing == 0)
        return text;
    text += FaintInk;
    for (int place = 0; place < missing; ++place)
        text += Place;
    return text + "</color>";
}
