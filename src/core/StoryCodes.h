#pragma once

// States of a story switch, in the order a switch goes through them.
constexpr int SwitchOff = 0;
constexpr int SwitchRaised = 1;  // a log row names it, and the player has not seen that row yet
constexpr int SwitchPending = 2; // waiting for the talk or the scenes that answer it
constexpr int SwitchOn = 3;

// Story switches: the index of Pd::gameSwitch. Grandpa's talk number n answers switch n.
constexpr int SwitchTableSize = 256;
constexpr int SwNone = 0;
constexpr int SwRageRat = 1;
constexpr int SwChami = 2;
constexpr int SwOrangeGem = 3;
constexpr int SwFog = 4;
constexpr int SwYellowGem = 5;
constexpr int SwGreenGem = 6;
constexpr int SwBlueGem = 7;
constexpr int SwIndigoGem = 8;
constexpr int SwPurpleGem = 9;
constexpr int SwPieces = 10;
constexpr int SwAltar = 11;
constexpr int SwNormalEnding = 12;
constexpr int SwDevilne = 13;
constexpr int SwLightGate = 14;
constexpr int SwTrueEnding = 15;
constexpr int SwRageRatRematch = 16;
constexpr int SwDevilneMet = 17;
constexpr int SwPieceOfWater = 18;
constexpr int SwPieceOfFire = 19;
constexpr int SwDragonSeen = 20;
constexpr int SwWindIslandOpened = 21; // saved, but nothing reads it
constexpr int SwKouseki = 201;
constexpr int SwHeadLight = 202;
constexpr int SwFireWall = 212;
constexpr int SwStrongWind = 213;
constexpr int SwSteepRoad = 214;
constexpr int SwDiveToolWanted = 215;
constexpr int SwOldCap = 216;
constexpr int SwOldPoncho = 217;
constexpr int SwOldClaws = 218;
constexpr int SwOldBoots = 219;
constexpr int SwSilverKey = 220;
constexpr int SwGoldKey = 221;
constexpr int SwOreExtraction = 222;
constexpr int SwAllTakara = 227;

// States of a story scene: the values of Pd::scenarioStatus.
constexpr int ScenarioNone = 0;
constexpr int ScenarioQueued = 1;
constexpr int ScenarioShown = 2;
constexpr int ScenarioTableSize = 256;

/// A run of story scenes, both ends included.
struct SceneRange
{
    int first;
    int last;
};

constexpr SceneRange OpeningScenes = {1, 4};
constexpr SceneRange NormalEndingScenes = {34, 38};
constexpr SceneRange TrueEndingScenes = {50, 53};

// The values of Pd::endingFlag.
constexpr int EndingNone = 0;
constexpr int EndingNormal = 1;
constexpr int EndingTrue = 4;
constexpr int EndingShown = 6;

// The values of Pd::tonutoQuestState. From TonutoQuestTalking to TonutoQuestInvite it is the number of his next talk.
constexpr int TonutoQuestNone = 0;
constexpr int TonutoQuestTalking = 101;
constexpr int TonutoQuestInvite = 106;
constexpr int TonutoQuestOpen = 107;
