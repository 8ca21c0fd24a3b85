/*
 * Sends three key slots to scripted events and leaves the rest to the ordinary event. The treasure
 * room and the altar share one gate, a dive and a fight, and pay out when it returns true; the
 * boss fight stands apart.
 */
#include "quest/Danjon02Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/SeasideHideoutLines.h"

using namespace quest;
using namespace lines::seaside;

namespace {

// True when the cat has dived to the sunken room and got past its rat.
bool WinsSunkenRoom()
{
    // Without the tool there is no fight, so false means either no dive or a lost battle.
    if (!Wears(ItemDiveTool)) {
        Mention(PuddlesTooDeep, IconNotice);
        return false;
    }
    Stage(KelpoDives, IconEvent);
    Narrate(RatInSunkenRoom);
    return Survives(EnemySwimmingRat);
}

} // namespace

Danjon02Controller::Danjon02Controller() : DanjonScript(SeasideHideout, 3) {}

void Danjon02Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(3, 1):
        return Event_3_1();
    case At(6, 1):
        return Event_6_1();
    case At(6, 3):
        return Event_6_3();
    default:
        return Events().Normal_Event();
    }
}

void Danjon02Controller::Event_3_1()
{
    if (WinsSunkenRoom())
        FindTreasures(2);
}

// The altar of water.
void Danjon02Controller::Event_6_1()
{
    if (!WinsSunkenRoom())
        return;
    // Tested before the bottle, so a piece already won leads to treasures and is not bottled
    // twice.
    if (HasWon(ItemPieceOfWater)) {
        Narrate(EmptyAltar);
        FindTreasures(3);
        return;
    }
    Narrate(PieceOnAltar);
    if (Wears(ItemMagicBottle))
        BottlePiece(ItemPieceOfWater, PieceIsBottled);
    else
        Narrate(PieceEvaporates);
}

void Danjon02Controller::Event_6_3()
{
    Stage(BossAhead, IconEvent);
    ClearByGemBoss(
        {.enemyId = EnemyWaterRatMaster, .gem = ItemOrangeGem, .gameSw = SwOrangeGem, .chamiCounts = FiveGemsLeft});
}
