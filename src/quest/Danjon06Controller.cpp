/*
 * Sends three key slots to scripted events and the rest to the ordinary event. Two rooms share one
 * check, which takes the key and the two door lines and returns true after a won fight.
 */
#include "quest/Danjon06Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/SteelFortLines.h"

using namespace quest;
using namespace lines::fort;

namespace {

// True when the cat has unlocked the door and got past the rat behind it.
bool WinsLockedRoom(int key, const Text4& locked, const Text4& opens)
{
    if (!Wears(key)) {
        Mention(locked, IconEvent);
        return false;
    }
    Mention(opens, IconEvent);
    Mention(RatBehindDoor, IconEvent);
    return Survives(EnemyHardestRat);
}

} // namespace

Danjon06Controller::Danjon06Controller() : DanjonScript(SteelFort, 3) {}

void Danjon06Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(3, 2):
        return Event_3_2();
    case At(6, 2):
        return Event_6_2();
    case At(8, 3):
        return Event_8_3();
    default:
        return Events().Normal_Event();
    }
}

void Danjon06Controller::Event_3_2()
{
    // The result goes unused, as nothing follows this fight; the golden door uses it to decide on
    // treasures.
    WinsLockedRoom(ItemSilverKey, SilverDoorLocked, SilverDoorOpens);
}

void Danjon06Controller::Event_6_2()
{
    if (!WinsLockedRoom(ItemGoldKey, GoldDoorLocked, GoldDoorOpens))
        return;
    Mention(MoreChests, IconEvent);
    FindTreasures(3);
}

void Danjon06Controller::Event_8_3()
{
    Stage(BossAhead, IconEvent);
    // The key named here is the one the door on floor 6 asks for, two floors below.
    ClearByGemBoss({.enemyId = EnemySteelRatMaster,
                    .key = ItemGoldKey,
                    .gem = ItemIndigoGem,
                    .gameSw = SwIndigoGem,
                    .chamiCounts = OneGemLeft});
}
