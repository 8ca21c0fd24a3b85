#pragma once

#include <string_view>

// Numbers of the talks that the house starts itself. Talk n answers story switch n, so the talks that wait for a
// switch go by the name of that switch.
constexpr int TalkNone = 0;
constexpr int TalkTableSize = 256;
constexpr int MaxTalkLines = 6;

// While the cat is away
constexpr int TalkOhirune = 91;
constexpr int TalkOhiruneEnd = 92;
constexpr int TalkOnboroPuzzle = 93;
constexpr int TalkOnboroPuzzleDone = 94;
constexpr int TalkOnboroPuzzleBroken = 95;
constexpr int TalkOnboroPuzzleAllBroken = 96; // written, but no event tells it
constexpr int TalkTonutoQuestFirst = 101;
constexpr int TalkTonutoQuestInvite = 106;
constexpr int TalkMonoomoi = 107;
constexpr int TalkMonoomoiYes = 108;
constexpr int TalkSpKouseki = 226;

// Chami's hints
constexpr int TalkHintEasyLevel = 111;
constexpr int TalkHintClearedDungeons = 112;
constexpr int TalkHintHeadLight = 113;
constexpr int TalkHintFireTool = 114;
constexpr int TalkHintTenTreasures = 115;
constexpr int TalkLoreSeasideHideout = 116;
constexpr int TalkLoreCastleWithFog = 117;
constexpr int TalkLoreFortressOfFire = 118;
constexpr int TalkLoreFloatingWindIsland = 119;
constexpr int TalkLoreSteelFort = 120;
constexpr int TalkLoreDragonMountain = 121;
constexpr int TalkLoreLighthouse = 122;
constexpr int TalkLoreRoadOfDarkness = 123;
constexpr int TalkLoreStaircaseOfLight = 124;
constexpr int TalkHintPieceOfWater = 125;
constexpr int TalkHintPieceOfFire = 126;

// At the workbench
constexpr int TalkMadeHeadLight = 202;
constexpr int TalkMadeFireTool = 203;
constexpr int TalkMadeWingPoncho = 204;
constexpr int TalkMadeClimbingBoots = 205;
constexpr int TalkMadeDiveTool = 206;
constexpr int TalkMadeDivineCap = 207;
constexpr int TalkMadeDivinePoncho = 208;
constexpr int TalkMadeDivineClaws = 209;
constexpr int TalkMadeDivineBoots = 210;
constexpr int TalkGouseiDone = 211;
constexpr int TalkCopperOre = 223;
constexpr int TalkGoldOre = 224;
constexpr int TalkMithrilOre = 225;

/// A line of this text is never shown: the result of the synthesis takes its place.
constexpr std::string_view gouseiDoneMarker = "装備合成完了";
