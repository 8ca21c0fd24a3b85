#pragma once

#include "quest/EnemyIds.h"
#include "quest/QuestState.h"

/// The steps that the dungeons' key events are made of.
namespace quest {

/// A row on the plain background: something met along the way.
void Mention(const Text4& line, int icon, int gameSw = NoSwitch);
/// A highlighted row with a picture: a moment of the story.
void Stage(const Text4& line, int icon, int gameSw = NoSwitch);
/// A highlighted row without a picture, which carries on from the one before.
void Narrate(const Text4& line, int gameSw = NoSwitch);
void ChamiSays(const Text4& line, int gameSw = NoSwitch);

/// Fights a battle. True when the cat is still on his feet, whether the rat fell or fled.
bool Survives(int enemyId);

/// Takes a worn item away for good.
void UseUp(int itemId);

/// Whether the cat has this gem or piece already, or has had them all made into the Rainbow Jewel.
bool HasWon(int itemId);

/// Puts the Piece of Water or of Fire into the magic bottle that the cat carries.
void BottlePiece(int itemId, const Text4& line);

/// The master of one of dungeons 2 to 7, and what he guards.
struct GemBoss
{
    int enemyId;
    int key = ItemNone;
    int gem;
    int gameSw;
    Text4 chamiCounts;
};

enum class GemBossResult { Collapsed, GemWon, GemWonBefore };

GemBossResult FightGemBoss(const GemBoss& boss);

/// The same, for the dungeons that end with their master.
void ClearByGemBoss(const GemBoss& boss);

} // namespace quest
