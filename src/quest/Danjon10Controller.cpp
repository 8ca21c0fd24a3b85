/*
 * Puts a spirit rat in slot 4 of the floors and from floor 16 in slot 2 as well, but for two
 * places: the gate at the start of floor 16 and the last trial on floor 20. Other slots are
 * ordinary.
 */
#include "quest/Danjon10Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/StaircaseOfLightLines.h"

using namespace quest;
using namespace lines::staircase;

namespace {

constexpr int GateFloor = 16;
constexpr int TopFloor = 20;

} // namespace

Danjon10Controller::Danjon10Controller() : DanjonScript(StaircaseOfLight, 4) {}

void Danjon10Controller::RunSlot(int floor, int eventSlot)
{
    // The top floor's slot 4 would also match the general test below, so it must be tested first.
    if (At(floor, eventSlot) == At(GateFloor, 1))
        Event_HaveGodSoubi();
    else if (At(floor, eventSlot) == At(TopFloor, 4))
        Event_Boss();
    else if (eventSlot == 4 || (eventSlot == 2 && floor >= GateFloor))
        Event_Middle_Boss();
    else
        Events().Normal_Event();
}

void Danjon10Controller::Event_Middle_Boss()
{
    Mention(RatFromRainbow, IconEvent);
    Events().Print_Battle(EnemyLightSpiritRat);
}

// The gate of light.
void Danjon10Controller::Event_HaveGodSoubi()
{
    Stage(LightSpeaks, IconBoost);
    if (std::ranges::all_of(DivineGear, Wears)) {
        Stage(GateOpens, IconBoost);
        Stage(TopIsNear, IconEvent);
        Events().Normal_Event();
    } else {
        Stage(GateRefuses, IconBoost);
        Stage(WrappedInLight, IconEvent, SwLightGate);
        isEventBackHome = true;
    }
}

// The last trial. The hard level has a true ending of its own, so the altar can call the cat a second time.
void Danjon10Controller::Event_Boss()
{
    Stage(StairsEnd, IconEvent);
    Stage(LightSpeaks, IconBoost);
    Stage(LastTrial, IconBoost);
    if (!Survives(EnemyGreatSpiritRat))
        return;

    // Read before the last row, which is logged with SwTrueEnding and raises it.
    const bool hasWonBefore = IsOn(SwTrueEnding);
    const bool hasSeenEnding = IsHardLevel() ? Player().isShowMuzuiTrueEnding : Player().isShowTrueEnding;
    // With the switch on but the ending unseen, the hard level pays treasures and any other level
    // does not; both then log the switch again.
    if (hasWonBefore && (hasSeenEnding || IsHardLevel()))
        FindTreasures(3);
    if (hasWonBefore && hasSeenEnding)
        Stage(Worthy, IconBoost);
    else
        Stage(WorthyGoToAltar, IconBoost, SwTrueEnding);
    Events().isDanjonClaer = true;
}
