/*
 * Sends three key slots to scripted events and the rest to the ordinary event. Two of them start
 * at a wall of flame and stop there without the fire tool. The purple gem's switch then decides
 * whether the Heat Rat can stand behind it.
 */
#include "quest/Danjon04Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/FortressOfFireLines.h"

using namespace quest;
using namespace lines::fortress;

namespace {

bool PassesFireWall()
{
    if (!Wears(ItemFireTool)) {
        Mention(FlamesTurnBack, IconNotice, SwFireWall);
        return false;
    }
    Stage(FlamesArePutOut, IconEvent);
    return true;
}

bool SurvivesHeatRat()
{
    Narrate(RatBehindFlames);
    return Survives(EnemyHeatRat);
}

} // namespace

Danjon04Controller::Danjon04Controller() : DanjonScript(FortressOfFire, 3) {}

void Danjon04Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(3, 2):
        return Event_3_2();
    case At(6, 2):
        return Event_6_2();
    case At(7, 3):
        return Event_7_3();
    default:
        return Events().Normal_Event();
    }
}

// The Heat Rat is far stronger than the rest of the fortress, so he moves in only once all the gems are found.
void Danjon04Controller::Event_3_2()
{
    if (!PassesFireWall())
        return;
    // Both the visit without the rat and a won fight go on to the treasures; a lost fight returns
    // before them.
    if (IsOff(SwPurpleGem))
        Mention(ChestBehindFlames, IconNotice);
    else if (!SurvivesHeatRat())
        return;
    FindTreasures(2);
}

// The altar of fire.
void Danjon04Controller::Event_6_2()
{
    if (!PassesFireWall())
        return;
    // The order keeps the fight for last: the rat is met when the piece is still to be won, the
    // gem switch is on and the bottle is worn, so a win ends in a bottled piece.
    if (HasWon(ItemPieceOfFire)) {
        Narrate(EmptyAltar);
        FindTreasures(3);
    } else if (!IsOn(SwPurpleGem)) {
        Narrate(RedLightOnAltar);
        Narrate(RedLightVanishes);
    } else if (!Wears(ItemMagicBottle)) {
        Narrate(PieceOnAltar);
        Narrate(PieceEvaporates);
    } else if (SurvivesHeatRat()) {
        Narrate(PieceOnAltar);
        BottlePiece(ItemPieceOfFire, PieceIsBottled);
    }
}

void Danjon04Controller::Event_7_3()
{
    Stage(BossAhead, IconEvent);
    ClearByGemBoss({.enemyId = EnemyFireRatMaster,
                    .key = ItemSilverKey,
                    .gem = ItemGreenGem,
                    .gameSw = SwGreenGem,
                    .chamiCounts = ThreeGemsLeft});
}
