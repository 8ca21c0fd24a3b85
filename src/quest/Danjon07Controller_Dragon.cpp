// The dragon on the summit, who gives one reward to whoever climbs that far.

#include "quest/Danjon07Controller.h"
#include "quest/KeyEvents.h"
#include "quest/text/DragonLines.h"

using namespace quest;
using namespace lines::dragon;

namespace {

// Values start at 1 to match the positions that rnds returns, so the order must follow
// RewardWeights. The gear rewards stay last because DrawReward finds them with >=.
enum Reward : int { Levels = 1, CopperOres, GoldOres, MithrilOre, OnePieceOfGear, AllGear, AllGearByScore };

// The weights add up to 950, so an ore reward of one kind comes 200 times in 950 before any
// replacement.
constexpr std::array RewardWeights = {100, 200, 200, 200, 100, 100, 50};
constexpr int LevelsGiven = 3;
constexpr int OnePieceBonus = 3;

// Each step that Grandpa's best score reaches is worth a bonus of three.
constexpr std::array ScoreSteps = {100001, 1000000, 3000000, 6000000, 9999000};
constexpr int BonusPerScoreStep = 3;

int ScoreBonus()
{
    // Finds the first step above the score, so a score equal to a step has reached it: 1000000
    // gives 2 steps and a bonus of 6, 100000 gives 0, and 9999000 gives 15.
    const auto nextStep = std::ranges::upper_bound(ScoreSteps, Player().kirokuTonutoHighScore);
    return static_cast<int>(nextStep - ScoreSteps.begin()) * BonusPerScoreStep;
}

bool IsItem(const Gdb::ItemData& item)
{
    return item.id != ItemNone;
}

// A reward that would be of no use turns into another.
int DrawReward()
{
    // The order matters, as a replacement may need replacing too: at the highest level with no
    // gear worn, Levels becomes AllGear and then MithrilOre.
    int reward = DanjonEventController::rnds(RewardWeights);
    if (reward == AllGearByScore && ScoreBonus() == 0)
        reward = OnePieceOfGear;
    if (reward == Levels && Kelpo().lv == MaxKelpoLevel)
        reward = AllGear;
    if (reward >= OnePieceOfGear && std::ranges::none_of(GearSlots, IsItem, Worn))
        reward = MithrilOre;
    return reward;
}

void NarrateWith(const Text4& line, Placeholders values)
{
    Events().Print_KeyEvent_Message_NoIcon(Localized(line, values), NoSwitch);
}

void GiveLevels()
{
    // One level below the limit gives 1, not 3. DrawReward has already replaced this reward at the
    // limit, so the line does not announce zero levels.
    const int levels = std::min(LevelsGiven, MaxKelpoLevel - Kelpo().lv);
    NarrateWith(GivesLevels, {{"n", levels}});
    for (int level = 0; level < levels; ++level)
        Events().LevelUp();
}

void GiveOres(const Text4& line, int ore, int count)
{
    Narrate(line);
    for (int chest = 0; chest < count; ++chest)
        Events().Print_Get_Event_Item(ore, NoSwitch);
}

// Returns the item's name as it was before.
std::string Strengthen(Gdb::ItemData& item, int bonus)
{
    std::string oldName = DisplayName(item);
    // Two below the limit, a bonus of 3 adds 2.
    item.hosei = std::min(item.hosei + bonus, MaxHosei);
    return oldName;
}

void StrengthenOnePiece()
{
    // The draw needs at least one worn item, which DrawReward has made sure of. The reference
    // makes the change land on the worn item, so DisplayName below reads the strengthened one.
    Gdb::ItemData& item = Worn(DrawGearSlot(IsItem));
    const std::string oldName = Strengthen(item, OnePieceBonus);
    NarrateWith(StrengthensOne, {{"old", oldName}});
    NarrateWith(Strengthened, {{"old", oldName}, {"new", DisplayName(item)}});
}

void StrengthenAllGear(const Text4& line, int bonus)
{
    Narrate(line);
    for (const int slot : GearSlots) {
        if (Gdb::ItemData& item = Worn(slot); IsItem(item)) {
            const std::string oldName = Strengthen(item, bonus);
            NarrateWith(Strengthened, {{"old", oldName}, {"new", DisplayName(item)}});
        }
    }
}

void Give(int reward)
{
    switch (reward) {
    case Levels:
        return GiveLevels();
    case CopperOres:
        return GiveOres(GivesCopper, ItemCopperOre, 5);
    case GoldOres:
        return GiveOres(GivesGold, ItemGoldOre, 3);
    case MithrilOre:
        return GiveOres(GivesMithril, ItemMithrilOre, 1);
    case OnePieceOfGear:
        return StrengthenOnePiece();
    case AllGear:
        return StrengthenAllGear(StrengthensAll, 1);
    case AllGearByScore:
        Narrate(KnowsGrandpa);
        NarrateWith(PraisesScore, {{"score", Player().kirokuTonutoHighScore}});
        return StrengthenAllGear(StrengthensGreatly, ScoreBonus());
    }
}

} // namespace

void Danjon07Controller::Event_Dragon()
{
    Stage(Arrives, IconDragon);
    Give(DrawReward());
    Narrate(Vanishes);
    if (IsOff(SwDragonSeen)) {
        Events().GameSwOn(SwDragonSeen);
        ChamiSays(ChamiSeesFirst);
    } else {
        ChamiSays(ChamiSeesAgain);
    }
    // No fight guards the dragon, so arriving is enough to clear the dungeon.
    Events().isDanjonClaer = true;
}
