/*
 * Uses slot 4 of a floor as the jump to the next island, compared with a table of needed jumps,
 * and slot 4 of the last island as the boss. Other slots are ordinary, but for an islet on floor 3
 * with a jump test of its own.
 */
#include "quest/Danjon05Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/FloatingWindIslandLines.h"

#include <limits>

using namespace quest;
using namespace lines::islands;

namespace {

constexpr int LastIsland = 7;
constexpr int JumpSlot = 4;
constexpr int JumpToReachIslet = 3;

// The jump that it takes to leave islands 1 to 6. The first gap is crossed even in steel gear.
constexpr int JumpToLeave[LastIsland - 1] = {std::numeric_limits<int>::min(), 1, 1, 2, 2, 3};

} // namespace

Danjon05Controller::Danjon05Controller() : DanjonScript(FloatingWindIsland, 4) {}

void Danjon05Controller::RunSlot(int floor, int eventSlot)
{
    // The last island is tested before the table is read, as the table ends at floor 6. With a
    // jump of 1 the cat leaves floors 1 to 3 and fails on floor 4, which needs 2.
    if (At(floor, eventSlot) == At(3, 2))
        Event_3_2();
    else if (eventSlot != JumpSlot)
        Events().Normal_Event();
    else if (floor == LastIsland)
        Event_7_3();
    else if (Kelpo().jump >= JumpToLeave[floor - 1])
        Event_NextIsland();
    else
        Event_Watarenai();
}

// The islet of the Squall Rat.
void Danjon05Controller::Event_3_2()
{
    if (Kelpo().jump < JumpToReachIslet)
        return Mention(IsletOutOfReach, IconEvent);
    Mention(JumpToIslet, IconEvent);
    if (!IsOn(SwBlueGem))
        return Mention(SneakOffIslet, IconNotice);
    Mention(IsletRatAttacks, IconEvent);
    Events().Print_Battle(EnemySquallRat);
}

void Danjon05Controller::Event_NextIsland()
{
    Mention(JumpToNextIsland, IconEvent);
}

void Danjon05Controller::Event_Watarenai()
{
    Mention(WindPushesBack, IconEvent, SwStrongWind);
    Mention(NeedBetterJump, IconEvent);
    // The trip is called off here; a good jump leaves the flag alone.
    isEventBackHome = true;
}

void Danjon05Controller::Event_7_3()
{
    Stage(BossAhead, IconEvent);
    ClearByGemBoss(
        {.enemyId = EnemyWindRatMaster, .gem = ItemBlueGem, .gameSw = SwBlueGem, .chamiCounts = TwoGemsLeft});
}
