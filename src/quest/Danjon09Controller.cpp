/*
 * Sends the key slots to three kinds of event: hidden chests, a rat on floors 5 and 10, and the
 * last fight on floor 15. Other slots are ordinary.
 */
#include "quest/Danjon09Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/RoadOfDarknessLines.h"

using namespace quest;
using namespace lines::darkness;

namespace {

// Drawn anew before each chest: the position must be at least the number of that chest.
constexpr std::array ChestCountWeights = {400, 200, 50};

} // namespace

Danjon09Controller::Danjon09Controller() : DanjonScript(RoadOfDarkness, 4) {}

void Danjon09Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(3, 2):
    case At(6, 2):
    case At(9, 2):
    case At(12, 2):
    case At(15, 2):
        return Event_HeadLightTakara();
    case At(5, 4):
    case At(10, 4):
        return Event_Middle_Boss();
    case At(15, 4):
        return Event_Boss();
    default:
        return Events().Normal_Event();
    }
}

void Danjon09Controller::Event_HeadLightTakara()
{
    if (!Wears(ItemHeadLight))
        return Events().Normal_Event();
    Stage(LightFindsChests, IconEvent);
    // The first chest is certain, as the draw is at least 1. The second needs a 2 or 3, 250 in
    // 650, and the third then a 3, 50 in 650, so three come about 3 times in 100; a fourth cannot.
    for (int chest = 1; DanjonEventController::rnds(ChestCountWeights) >= chest; ++chest)
        FindTreasures(1);
}

void Danjon09Controller::Event_Middle_Boss()
{
    Mention(RatFromDarkness, IconEvent);
    if (Survives(EnemyDarkRatMaster))
        FindTreasures(1);
}

void Danjon09Controller::Event_Boss()
{
    Stage(DevilneWaits, IconEvent);
    Events().Print_NormalChamiEvent_Message(Localized(ChamiScolds), NoSwitch);
    Stage(DevilneSnaps, IconDevilneOfDarkness);
    if (!Survives(EnemyDevilneInDarkness))
        return;
    // The first win logs its row with the switch, which raises it; a treasure follows once the
    // switch is on.
    if (IsOn(SwDevilne)) {
        Stage(DevilneBeaten, IconDevilneOfDarkness);
        FindTreasures(1);
    } else {
        Stage(DevilneBeaten, IconDevilneOfDarkness, SwDevilne);
    }
    Events().isDanjonClaer = true;
}
