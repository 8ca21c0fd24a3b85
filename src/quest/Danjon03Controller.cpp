/*
 * Runs a floor's slot in two layers: RunSlot adds the fork and the fog, then RunEvent picks the
 * event itself. The split lets the fog loop replay the middle slot without starting the fog again.
 * The head light ends the loop and opens the better side of the key events.
 */
#include "quest/Danjon03Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/CastleWithFogLines.h"
#include "quest/text/JourneyLines.h"

using namespace quest;
using namespace lines::castle;

namespace {

constexpr int TopFloor = 6;
constexpr int LostWayPercent = 30;

} // namespace

Danjon03Controller::Danjon03Controller() : DanjonScript(CastleWithFog, 3) {}

void Danjon03Controller::RunEvent(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(2, 2):
    case At(6, 2):
        return Event_HeadLight_Takara();
    case At(4, 2):
        return Event_4_2();
    case At(6, 3):
        return Event_6_3();
    default:
        return Events().Normal_Event();
    }
}

// Below the top floor each floor starts at a fork, and the fog can lead the cat back to its middle again and again.
void Danjon03Controller::RunSlot(int floor, int eventSlot)
{
    if (floor < TopFloor && eventSlot == 1)
        Events().Print_Wakaremichi(NoSwitch);
    if (floor < TopFloor && eventSlot == 3)
        WanderInFog(floor);
    // The fog may have ended the quest, and then the slot's own event must not run.
    if (!HasCollapsed())
        RunEvent(floor, eventSlot);
}

void Danjon03Controller::WanderInFog(int floor)
{
    // Collapse is tested before the draw. Two detours in a row come about 9 times in 100 (0.3 x
    // 0.3), and no count limits them.
    while (!HasCollapsed() && !Wears(ItemHeadLight) && Chance(LostWayPercent, 100)) {
        Mention(lines::journey::LosesTheWay, IconNotice);
        Events().Normal_Event();
        if (!HasCollapsed())
            RunEvent(floor, 2);
    }
}

void Danjon03Controller::Event_HeadLight_Takara()
{
    if (Wears(ItemHeadLight)) {
        Mention(LightFindsSomething, IconEvent);
        FindTreasures(1);
    }
    Events().Normal_Event();
}

void Danjon03Controller::Event_4_2()
{
    if (!Wears(ItemHeadLight))
        return Events().Normal_Event();
    Mention(LightFindsRat, IconEvent);
    Events().Print_Battle(EnemySpearRat);
}

// The thickest fog, and the master behind it.
void Danjon03Controller::Event_6_3()
{
    if (!Wears(ItemHeadLight)) {
        Stage(WalkingInCircles, IconEvent);
        // Once the switch is on, the hint is to wear the light; until then the row carries SwFog
        // instead.
        if (IsOn(SwHeadLight))
            Narrate(WearHeadLight);
        else
            Narrate(AskGrandpaAboutFog, SwFog);
        return;
    }
    Stage(NoLongerLost, IconEvent);
    Narrate(BossAhead);
    ClearByGemBoss(
        {.enemyId = EnemySwordRatMaster, .gem = ItemYellowGem, .gameSw = SwYellowGem, .chamiCounts = FourGemsLeft});
}
