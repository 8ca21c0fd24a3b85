#pragma once

// The codes that a quest-log record carries. They are stored in the save file, so the numbers are fixed.

// BoukenData::iconNum. The codes between the named ones are the pictures of the rats (see enemyIconTable).
enum LogIcon : int {
    IconNone = 0,
    IconChest = 1,
    IconSilverChest = 2,
    IconGoldChest = 3,
    IconFork = 5,
    IconHeal = 7,
    IconTrap = 8,
    IconEnemy = 9,
    IconEvent = 10,
    IconCollapse = 11,
    IconFloor = 12,
    IconBoost = 13,
    IconCompanion = 14,
    IconNotice = 15,
    IconRageRat = 18,
    IconDevilne = 19,
    IconDragon = 38,
    IconDevilneOfDarkness = 42,
    IconDoorClosed = 46,
    IconDoorOpen = 47,
    IconWalk = 48,
    IconOreRat = 59,
    LastIcon = IconOreRat,
};

// The emblems of dungeons 1 to 10 are icons 49 to 58.
constexpr int IconDanjonEmblem(int danjonNumber)
{
    return IconWalk + danjonNumber;
}

// BoukenData::backColorNum
enum LogBackColor : int {
    BackPlain = 0,
    BackQuest = 1,
    BackKeyEvent = 2,
    BackTrap = 3,
    BackHeal = 4,
    BackCollapse = 5,
    BackBattle = 6,
};

// BoukenData::flg. The log view jumps between the last three.
enum LogRowFlag : int {
    NormalRow = 0,
    KeyEventRow = 2,
    FloorStart = 90,
    HeroCollapsed = 98,
    HeroReturned = 99,
};

// BoukenData::showOnSw of a record that raises no story switch.
inline constexpr int NoSwitch = 0;
