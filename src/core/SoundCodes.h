/*
 * Numbers the music tracks and the sound effects, so that callers name a sound and the controllers
 * use the number as an array index.
 */
#pragma once

// Music numbers: the index of BgmController::bgm.
constexpr int BgmNone = 0;
constexpr int BgmTitle = 1;
constexpr int BgmHome = 2;
constexpr int BgmStory = 3;
constexpr int BgmEnding = 4;
constexpr int BgmTonuto = 5;
// The highest number plus one, 5 + 1, with BgmNone taking index 0.
constexpr int BgmCount = 6;

// Effect numbers: the index of SeController::sound. 9 and 21 have no sound.
constexpr int SeNone = 0;
constexpr int SeCursor = 1;
constexpr int SeDecide = 2;
constexpr int SeCancel = 3;
constexpr int SeMeow = 4;
constexpr int SeEquip = 5;
constexpr int SeHammer = 6;
constexpr int SeCrafted = 7;
constexpr int SeExplosion = 8;
constexpr int SeCraftHammer = 10;
constexpr int SeTonutoStart = 11;
constexpr int SeTick = 12;
constexpr int SePerfect = 13;
constexpr int SeHit = 14;
constexpr int SeMiss = 15;
constexpr int SeBonus = 16;
constexpr int SeCelebrate = 17;
constexpr int SeGameOver = 18;
constexpr int SeLifeUp = 19;
constexpr int SeStrike = 20;
constexpr int SeSpeedUp = 22;
constexpr int SeShine = 23;
constexpr int SeComplete = 24;
constexpr int SeVoices = 25;
// One past the highest number, not the number of effects: SeController sizes its array with it.
// Counting the 23 named sounds would make the array too short, and SeVoices = 25 would fall
// outside it. A new effect above 25 must raise this too.
constexpr int SeCount = 26;
