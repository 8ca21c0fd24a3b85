/*
 * Sends two key slots to scripted events and the rest to the ordinary event. The events read and
 * set switches, so a scene told in full at first becomes a shorter or different one later. Winning
 * at the altar, with the jewel or after the ending, clears the dungeon.
 */
#include "quest/Danjon08Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/LighthouseLines.h"

using namespace quest;
using namespace lines::lighthouse;

namespace {

void FaceDevilne()
{
    Stage(RatAtAltar, IconEvent);
    if (IsOff(SwDevilneMet)) {
        Events().GameSwOn(SwDevilneMet);
        ChamiSays(ChamiNamesDevilne);
    }
    Stage(DevilneAccepts, IconDevilne);
    if (!Survives(EnemyDevilneAtAltar))
        return;
    Stage(DevilneBeaten, IconDevilne);
    ChamiSays(PlaceTheJewel);
    // Spent after the win, so a lost fight does not use up the jewel here.
    UseUp(ItemRainbowJewel);
    Stage(JewelIsPlaced, IconEvent, SwAltar);
    Events().isDanjonClaer = true;
}

void FaceDevilneShadow()
{
    Stage(JewelShines, IconEvent);
    FindTreasures(2);
    Stage(DevilneLingers, IconDevilne);
    if (Survives(EnemyDevilneAtAltar))
        Events().isDanjonClaer = true;
}

} // namespace

Danjon08Controller::Danjon08Controller() : DanjonScript(Lighthouse, 4) {}

void Danjon08Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(5, 4):
        return Event_5_4();
    case At(10, 4):
        return Event_10_4();
    default:
        return Events().Normal_Event();
    }
}

// The Rage Rat's return.
void Danjon08Controller::Event_5_4()
{
    Stage(RatOnTheStairs, IconEvent);
    if (!IsOff(SwRageRatRematch)) {
        Stage(RageRatAgain, IconRageRat);
        return Events().Print_Battle(EnemyRageRat);
    }
    // Set before the fight, so a lost first meeting still counts and the next one takes the short
    // branch.
    Events().GameSwOn(SwRageRatRematch);
    ChamiSays(ChamiKnowsRageRat);
    Stage(RageRatIsAwake, IconRageRat);
    if (Survives(EnemyRageRat))
        ChamiSays(GrownStronger);
}

// The altar at the top.
void Danjon08Controller::Event_10_4()
{
    // Tested first, so after the ending the altar no longer asks for the jewel.
    if (IsOn(SwNormalEnding)) {
        FaceDevilneShadow();
    } else if (Wears(ItemRainbowJewel)) {
        FaceDevilne();
    } else {
        Stage(TopFloorReached, IconEvent);
        ChamiSays(JewelForgotten);
    }
}
