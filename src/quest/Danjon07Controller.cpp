/*
 * Sends the key slots of the mountain to scripted events: stray dragon rats, a steep road and the
 * boss. Floors 8 and 9 share the boss event, while slot 4 of floor 10 belongs to the dragon. An
 * event may clear the dungeon through isDanjonClaer or turn the cat back through isEventBackHome.
 */
#include "quest/Danjon07Controller.h"

#include "quest/KeyEvents.h"
#include "quest/text/DragonMountainLines.h"

using namespace quest;
using namespace lines::mountain;

namespace {

// With several pairs worn, the first in this order is the one named in the log.
constexpr std::array GrippingBoots = {ItemDragonBoots, ItemDivineBoots, ItemClimbingBoots};

// Enough dragon gear lures a stray dragon rat out of the sky.
void LureStrayRat(int piecesNeeded)
{
    // One worn piece is enough on floor 3, while the later floors ask for two.
    if (CountWorn(DragonGear) < piecesNeeded)
        return Events().Normal_Event();
    Mention(StrayDragonRat, IconEvent);
    if (Survives(EnemyAstrayDragonRat))
        FindTreasures(1);
}

void MentionBoots(const Text4& line, int boots)
{
    Events().Print_Normal_Message(Localized(line, {{"item", ItemName(boots)}}), IconEvent, BackPlain, NoSwitch);
}

} // namespace

Danjon07Controller::Danjon07Controller() : DanjonScript(DragonMountain, 4) {}

void Danjon07Controller::RunSlot(int floor, int eventSlot)
{
    switch (At(floor, eventSlot)) {
    case At(3, 4):
        return Event_Middle_Boss_1();
    case At(5, 2):
        return Event_Katsuraku();
    case At(6, 4):
    case At(9, 2):
    case At(10, 2):
        return Event_Middle_Boss_2();
    case At(8, 4):
    case At(9, 4):
        return Event_Boss();
    case At(10, 4):
        return Event_Dragon();
    default:
        return Events().Normal_Event();
    }
}

void Danjon07Controller::Event_Middle_Boss_1()
{
    LureStrayRat(1);
}

void Danjon07Controller::Event_Middle_Boss_2()
{
    LureStrayRat(2);
}

// The steep road.
void Danjon07Controller::Event_Katsuraku()
{
    if (const auto boots = std::ranges::find_if(GrippingBoots, Wears); boots != GrippingBoots.end())
        return MentionBoots(SteepRoadCrossed, *boots);

    // Read before the row below is logged with the same switch, as logging raises it and a first
    // fall would then look like a repeat.
    const bool isFirst = IsOff(SwSteepRoad);
    Mention(KelpoSlips, IconEvent, isFirst ? SwSteepRoad : NoSwitch);
    Events().Print_Wana7B(NoSwitch, isFirst);
    if (HasCollapsed())
        return;
    if (isFirst)
        Mention(AskGrandpaAboutRoad, IconEvent);
    else
        MentionBoots(WearClimbingBoots, ItemClimbingBoots);
    isEventBackHome = true;
}

// Once the gem is won the mountain is two floors higher, and it takes the dragon to clear it.
void Danjon07Controller::Event_Boss()
{
    Stage(BossAhead, IconEvent);
    const GemBoss boss = {
        .enemyId = EnemyDragonRatMaster, .gem = ItemPurpleGem, .gameSw = SwPurpleGem, .chamiCounts = AllGemsGathered};
    // Other results leave the dungeon uncleared here; on floor 10 clearing falls to Event_Dragon.
    if (FightGemBoss(boss) == GemBossResult::GemWon)
        Events().isDanjonClaer = true;
}
