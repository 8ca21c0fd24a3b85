/*
 * Looks up names and fills in short texts in the language that is chosen at the moment of the
 * call. Dungeon and item names come from the database's grids and enemy names from the enemy
 * controller, while floor and star texts are made from the constants here.
 */
#include "core/Gfun.h"
#include "home/LocalizeController.h"
#include "quest/EnemyDataController.h"

#include <algorithm>

namespace {

constexpr Text4 Basement = {"地下{n}階", "B{n}F", "B{n}F", "B{n}F"};
constexpr Text4 Storey = {"{n}階", "{n}F", "{n}F", "{n}F"};
constexpr Text4 Island = {"{n}番島", "{n}", "{n}", "{n}"};
constexpr Text4 Station = {"{n}合目", "{n}", "{n}", "{n}"};
constexpr Text4 Section = {"{n}区画", "{n}", "{n}", "{n}"};
constexpr Text4 Step = {"{n}段", "{n}", "{n}", "{n}"};

// What the floors of dungeons 1 to 10 are called
constexpr std::array<Text4, DanjonCount> FloorLabels = {Basement, Basement, Storey, Storey,  Island,
                                                        Storey,   Station,  Storey, Section, Step};

// Indexed by the number of stars, 0 to MaxStars; the full four are drawn hollow.
constexpr std::array<std::string_view, MaxStars + 1> Stars = {"", "★", "★★", "★★★", "☆☆☆☆"};

int Language()
{
    return LocalizeController::Ins().LanguageID;
}

} // namespace

std::string Gfun::localizeString(const Text4& line) const
{
    return std::string(line[Language()]);
}

std::string Gfun::localizeString(const Text4& line, Placeholders values) const
{
    return FillPlaceholders(line[Language()], values);
}

// The reference points at one language's entry, so it has to be fetched again after a change of
// language.
const std::string& Gfun::GetDanjonName(int danjonNumber) const
{
    return Gdb::Ins().DanjonName.at(Language()).at(danjonNumber);
}

std::string Gfun::GetKaisouName(int dnum, int kaisou) const
{
    // Dungeon numbers start at 1, so 0 gives an empty text. Dungeon 1, floor 3 is "B3F" in
    // English.
    if (dnum < 1 || dnum > DanjonCount)
        return {};
    return localizeString(FloorLabels[dnum - 1], {{"n", kaisou}});
}

std::string Gfun::GetStarString(int starNumber) const
{
    // The clamp protects the unchecked index: steel gear lowers speed and jump, and a sum below 0
    // shows no stars, one above 4 the full four.
    return std::string(Stars[std::clamp(starNumber, 0, MaxStars)]);
}

std::string Gfun::localizeEnemyName(int enemyId) const
{
    return EnemyDataController::Ins().enemyName.at(Language()).at(enemyId);
}

const std::string& Gfun::localizeItemName(int itemId) const
{
    return Gdb::Ins().itemName.at(Language()).at(itemId);
}

const std::string& Gfun::localizeItemSetsumei(int itemId) const
{
    return Gdb::Ins().itemSetsumei.at(Language()).at(itemId);
}
