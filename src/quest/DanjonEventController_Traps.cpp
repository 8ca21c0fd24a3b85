// The trap of each dungeon, and the fall from the steep road.

#include "quest/QuestState.h"
#include "quest/text/TrapLines.h"

using namespace quest;
using namespace lines::trap;

namespace {

// Binds a dungeon's trap method to the damage and the switch that Print_Wana hands to it.
struct DanjonTrap
{
    void (DanjonEventController::*spring)(int hp, int gameSw);
    int damage;
    int gameSw = NoSwitch;
};

// Indexed by dungeon number minus one, so the order of the rows matters.
constexpr DanjonTrap DanjonTraps[DanjonCount] = {
    {&DanjonEventController::Print_Wana1, 5},  {&DanjonEventController::Print_Wana2, 5},
    {&DanjonEventController::Print_Wana3, 10}, {&DanjonEventController::Print_Wana4, 50, SwFireWall},
    {&DanjonEventController::Print_Wana5, 10}, {&DanjonEventController::Print_Wana6, 15},
    {&DanjonEventController::Print_Wana7, 15}, {&DanjonEventController::Print_Wana8, 20},
    {&DanjonEventController::Print_Wana9, 30}, {&DanjonEventController::Print_Wana10, 50},
};

constexpr float SofteningPerHosei = -0.001f;
constexpr double FireSofteningPerPiece = -0.05;

// The steel fort's traps, in percent by the cat's speed.
constexpr int speedTrapHitChance[MaxStars + 1] = {100, 20, 40, 20, 0};

struct SpeedTrap
{
    Text4 hit, dodged;
};

// SpeedTrapWeights needs one weight for each entry here, since the position drawn from it picks
// the trap.
constexpr SpeedTrap SpeedTraps[] = {
    {WallArrowsHit, WallArrowsDodged}, {FloorNeedleHit, FloorNeedleDodged}, {RockHit, RockDodged},
    {ExplosionHit, ExplosionDodged},   {ThornsHit, ThornsDodged},
};
constexpr std::array SpeedTrapWeights = {500, 500, 500, 500, 500};

// Steel gear can make the speed negative, and a level gained on the way can lift it past the four stars.
bool IsHitBySpeedTrap(int spd)
{
    // Must be caught before the lookup, because a negative speed would index in front of the
    // table.
    if (spd < 0)
        return true;
    return Chance(speedTrapHitChance[std::min(spd, MaxStars)], 100);
}

void Hurt(const Text4& line, int damage, int gameSw)
{
    // The loss is booked first, but the trap's row is written before the collapse, so the log
    // tells cause and then effect.
    const bool hpRanOut = Events().LostHp(damage);
    Events().Print_Normal_Message(Localized(line, {{"damage", damage}}), IconTrap, BackTrap, gameSw);
    if (hpRanOut)
        Events().Print_Kelpo_Down();
}

// Softens the damage by the strengthening of the worn gear. A fall goes straight to Hurt and is
// not softened.
void Spring(const Text4& line, int damage, int gameSw)
{
    Hurt(line, Events().Calu_Wana_Damage(damage), gameSw);
}

} // namespace

void DanjonEventController::Print_Wana()
{
    const DanjonTrap& trap = DanjonTraps[danjonNumber - 1];
    (this->*trap.spring)(trap.damage, trap.gameSw);
}

// Strengthened claws are no help against a trap.
int DanjonEventController::Calu_Wana_Damage(int damage) const
{
    const int hosei = Worn(SlotAtama).hosei + Worn(SlotKarada).hosei + Worn(SlotUshiroashi).hosei;
    // A total strengthening of 100 takes a tenth off, if MaxHosei allows that much: 20 becomes 18.
    // Points beyond MaxHosei do not count.
    return Scaled(damage, 1 + static_cast<float>(std::min(hosei, MaxHosei)) * SofteningPerHosei);
}

void DanjonEventController::Print_Wana1(int hp, int gameSw)
{
    Spring(Needle, hp, gameSw);
}

void DanjonEventController::Print_Wana2(int hp, int gameSw)
{
    Spring(Seawater, hp, gameSw);
}

void DanjonEventController::Print_Wana3(int hp, int gameSw)
{
    Spring(CastleArrow, hp, gameSw);
}

void DanjonEventController::Print_Wana4(int hp, int gameSw)
{
    // The fire tool prevents all damage, yet the switch is still passed on with the row. Otherwise
    // three water pieces cut 50 to 42, the fraction being dropped, and Spring then softens that
    // further.
    if (Wears(ItemFireTool))
        Print_Normal_Message(Localized(FirePutOut), IconTrap, BackPlain, gameSw);
    else if (const int pieces = CountWorn(WaterGear); pieces > 0)
        Spring(FireAgainstWaterGear, static_cast<int>(hp * (1 + pieces * FireSofteningPerPiece)), gameSw);
    else
        Spring(Fire, hp, gameSw);
}

void DanjonEventController::Print_Wana5(int hp, int gameSw)
{
    Spring(WindThorns, hp, gameSw);
}

void DanjonEventController::Print_Wana6(int hp, int gameSw)
{
    // Whether the trap hits is settled before the trap is drawn, so the chance depends on speed
    // alone.
    const bool isHit = IsHitBySpeedTrap(Kelpo().spd);
    const SpeedTrap& trap = SpeedTraps[rnds(SpeedTrapWeights) - 1];
    if (isHit)
        Spring(trap.hit, hp, gameSw);
    else
        Print_Normal_Message(Localized(trap.dodged), IconTrap, BackTrap, gameSw);
}

void DanjonEventController::Print_Wana7(int hp, int gameSw)
{
    Spring(Stone, hp, gameSw);
}

void DanjonEventController::Print_Wana8(int hp, int gameSw)
{
    Spring(LighthouseArrow, hp, gameSw);
}

void DanjonEventController::Print_Wana9(int hp, int gameSw)
{
    Spring(Laser, hp, gameSw);
}

void DanjonEventController::Print_Wana10(int hp, int gameSw)
{
    Spring(Dazzle, hp, gameSw);
}

// The first fall is a warning and cannot fell the cat.
void DanjonEventController::Print_Wana7B(int gameSw, bool isFirst)
{
    // Half of the present health, rounded down, leaves something over: 41 loses 20, and 1 loses
    // nothing. Later falls take half of maxHP and can end the quest.
    Hurt(Fall, (isFirst ? Kelpo().hp : Kelpo().maxHP) / 2, gameSw);
}
