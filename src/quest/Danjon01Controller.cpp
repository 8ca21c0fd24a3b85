/*
 * Runs the events of one cave: RunSlot joins floor and slot into one value with At and picks the
 * scene for it, or Normal_Event for the rest. The scenes branch on switches and on what the player
 * wears.
 */
#include "quest/Danjon01Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/CaveLines.h"

using namespace quest;
using namespace lines::cave;

Danjon01Controller::Danjon01Controller() : DanjonScript(Cave, 3) {}

void Danjon01Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(1, 1):
        return Event_1_1();
    case At(5, 3):
        return Event_5_3();
    default:
        return Events().Normal_Event();
    }
}

// The door to Chami's world.
void Danjon01Controller::Event_1_1()
{
    if (IsOff(SwOrangeGem))
        Mention(DoorIsShut, IconDoorClosed);
    else
        Mention(DoorIsOpen, IconDoorOpen);
}

// The Rage Rat and the kitten.
void Danjon01Controller::Event_5_3()
{
    // The order of the tests matters: SwChami comes first, so the rescue does not play again once
    // it is on. While SwRageRat is off, even a player who wears the powder gets the first meeting.
    if (!IsOff(SwChami)) {
        Mention(RageRatIsGone, IconNotice);
        FindTreasures(3);
        Events().isDanjonClaer = true;
    } else if (IsOff(SwRageRat)) {
        Stage(RageRatHoldsKitten, IconRageRat, SwRageRat);
        Narrate(AskGrandpaAboutRat);
    } else if (!Wears(ItemSleepPowder)) {
        Stage(RageRatHoldsKitten, IconRageRat);
        Narrate(BringSleepPowder);
    } else {
        Stage(RageRatAhead, IconRageRat);
        Narrate(PowderIsScattered);
        UseUp(ItemSleepPowder);
        Narrate(TakeTheKitten);
        ChamiSays(KittenThanks, SwChami);
        Narrate(BackToGrandpa);
        Events().isDanjonClaer = true;
    }
}
