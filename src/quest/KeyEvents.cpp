/*
 * Turns story moments into log rows and quest effects, all through the shared event controller.
 * The small steps localise a line and print it; the boss functions chain them into a battle, a key
 * and then a gem or chests, and stop at once if the cat collapses.
 */
#include "quest/KeyEvents.h"

#include "quest/text/TreasureLines.h"

namespace quest {

void Mention(const Text4& line, int icon, int gameSw)
{
    Events().Print_Normal_Message(Localized(line), icon, BackPlain, gameSw);
}

void Stage(const Text4& line, int icon, int gameSw)
{
    Events().Print_KeyEvent_Message(Localized(line), icon, BackKeyEvent, gameSw);
}

void Narrate(const Text4& line, int gameSw)
{
    Events().Print_KeyEvent_Message_NoIcon(Localized(line), gameSw);
}

void ChamiSays(const Text4& line, int gameSw)
{
    Events().Print_KeyChamiEvent_Message(Localized(line), gameSw);
}

bool Survives(int enemyId)
{
    Events().Print_Battle(enemyId);
    return !HasCollapsed();
}

void UseUp(int itemId)
{
    // The lookup gives 0 for an item that is not worn, so call this only while the cat wears it.
    Events().Action_LostSoubiItem(Events().Check_SoubiItemAtNumber(itemId));
}

bool HasWon(int itemId)
{
    return Owns(itemId) || IsOn(SwPieces);
}

void BottlePiece(int itemId, const Text4& line)
{
    Narrate(line);
    UseUp(ItemMagicBottle);
    Events().Check_GetItem(itemId, 0);
}

GemBossResult FightGemBoss(const GemBoss& boss)
{
    if (!Survives(boss.enemyId))
        return GemBossResult::Collapsed;
    // ItemNone marks a master without a key.
    if (boss.key != ItemNone && !Owns(boss.key))
        Events().Print_Get_Event_Item(boss.key, NoSwitch);
    // A gem is won once; later victories pay three sure chests instead.
    if (HasWon(boss.gem)) {
        FindTreasures(3);
        return GemBossResult::GemWonBefore;
    }

    const std::string name = Gfun::Ins().localizeEnemyName(boss.enemyId);
    Events().Print_KeyEvent_Message(Localized(lines::treasure::ChestBehindBoss, {{"enemy", name}}), IconEvent,
                                    BackKeyEvent, NoSwitch);
    Events().Print_Get_Event_Item(boss.gem, NoSwitch);
    // Only this last row carries the story switch; the rows before it pass NoSwitch.
    ChamiSays(boss.chamiCounts, boss.gameSw);
    return GemBossResult::GemWon;
}

void ClearByGemBoss(const GemBoss& boss)
{
    // A repeat victory clears the dungeon too.
    if (FightGemBoss(boss) != GemBossResult::Collapsed)
        Events().isDanjonClaer = true;
}

} // namespace quest
