#pragma once

#include <string_view>

// Dungeons
constexpr int Cave = 1;
constexpr int SeasideHideout = 2;
constexpr int CastleWithFog = 3;
constexpr int FortressOfFire = 4;
constexpr int FloatingWindIsland = 5;
constexpr int SteelFort = 6;
constexpr int DragonMountain = 7;
constexpr int Lighthouse = 8;
constexpr int RoadOfDarkness = 9;
constexpr int StaircaseOfLight = 10;
constexpr int DanjonCount = 10;

// Dragon Mountain's last two floors open with the purple gem.
constexpr int DragonMountainFloors = 8;
constexpr int DragonMountainFloorsWithGem = 10;

constexpr int TakaraSlotCount = 10; // treasure slots of a dungeon
constexpr int LogEntryCount = 20;   // quests that the log remembers
constexpr int MaxLogRows = 999;     // rows of one quest
constexpr int MaxQuestFinds = 255;  // finds of one quest

constexpr int MaxKelpoLevel = 99;
constexpr int MaxStars = 4; // speed, jump and luck

// Game levels: the values of Pd::GameLevel.
constexpr int LevelYasashii = 1;
constexpr int LevelFutsuu = 2;
constexpr int LevelMuzui = 3;

// Text speeds in seconds per character: the values of Pd::TalkWait.
constexpr float TalkWaitSlow = 0.2f;
constexpr float TalkWaitNormal = 0.1f;
constexpr float TalkWaitFast = 0.005f;

// Home tabs: the values of Pd::mainActivePanel.
constexpr int TabHouse = 1;
constexpr int TabQuest = 2;
constexpr int TabLog = 3;
constexpr int TabSettings = 4;

// Opacity of the tab bar's icons.
constexpr float TabChosenAlpha = 0.9f;
constexpr float TabIdleAlpha = 0.4f;

// Phases: the values of Pd::NowPhase.
constexpr std::string_view StartPhase = "StartPhase";
constexpr std::string_view MainPhase = "MainPhase";
constexpr std::string_view ScenarioPhase = "ScenarioPhase";
constexpr std::string_view EndingPhase = "EndingPhase";
constexpr std::string_view TonutoPhase = "TonutoPhase";
