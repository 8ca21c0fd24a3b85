/*
 * Maps a dungeon number to the one controller that scripts it, so a caller can run a quest through
 * DanjonScript alone.
 */
#include "quest/Danjons.h"

#include "core/GameCodes.h"
#include "quest/Danjon01Controller.h"
#include "quest/Danjon02Controller.h"
#include "quest/Danjon03Controller.h"
#include "quest/Danjon04Controller.h"
#include "quest/Danjon05Controller.h"
#include "quest/Danjon06Controller.h"
#include "quest/Danjon07Controller.h"
#include "quest/Danjon08Controller.h"
#include "quest/Danjon09Controller.h"
#include "quest/Danjon10Controller.h"

#include <array>

DanjonScript& ScriptOfDanjon(int danjonNumber)
{
    // The order is the mapping: dungeon n sits at index n - 1.
    const std::array<DanjonScript*, DanjonCount> scripts = {
        &Danjon01Controller::Ins(), &Danjon02Controller::Ins(), &Danjon03Controller::Ins(), &Danjon04Controller::Ins(),
        &Danjon05Controller::Ins(), &Danjon06Controller::Ins(), &Danjon07Controller::Ins(), &Danjon08Controller::Ins(),
        &Danjon09Controller::Ins(), &Danjon10Controller::Ins()};
    // Dungeon 0 becomes index -1, which wraps to a huge number, and at() throws.
    return *scripts.at(danjonNumber - 1);
}
