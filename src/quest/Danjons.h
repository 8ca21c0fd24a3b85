#pragma once

#include "quest/DanjonScript.h"

/// The script of dungeon 1 to 10.
DanjonScript& ScriptOfDanjon(int danjonNumber);
