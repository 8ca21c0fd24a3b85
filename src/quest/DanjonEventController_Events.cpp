// The ordinary events that fill every slot without a key event, and the weighted choice behind them.

#include "quest/EnemyIds.h"
#include "quest/QuestState.h"

#include <numeric>

using namespace quest;

namespace {

// The index of eventKakuritsu. Each is named after what it usually does.
enum EventKind : int {
    // Must be 1, since rnds answers with a position counted from 1 and ChooseEventKind uses that
    // position as the kind.
    KindWalk = 1,
    KindNarration,
    KindChamiFirst,
    KindChamiSecond,
    KindRest,
    KindTrap,
    KindFind,
    KindFindOrLateBattle,
    KindFindUntilCleared,
    KindBattleUnlessHard,
    KindBattle,
    KindSecondBattle,
};

// What a kind turns into once the dungeon, the floor, the difficulty and the switches have been
// looked at.
enum class Action { Nothing, Walk, Narration, ChamiFirst, ChamiSecond, Rest, Trap, Find, Battle };

constexpr int RestHealing = 30;
constexpr int OreRatChance = 100;
constexpr int OreRatOutOf = 10100;

// The staircase of light has one line to a step: Chami's on the odd steps, the narrator's on the even ones.
bool IsSilentOnStaircase(int kind, int floor)
{
    // On floor 3 Chami's first line is told and the narrator's kind is silent; on floor 4 it is
    // the other way round. Chami's second kind has no line on either.
    return kind == KindChamiSecond || kind == (floor % 2 == 1 ? KindNarration : KindChamiFirst);
}

Action ActionOf(int kind, int danjon, int floor)
{
    // Has to come before the switch, which would otherwise send a silent kind to a line that the
    // step does not have.
    if (danjon == StaircaseOfLight && IsSilentOnStaircase(kind, floor))
        return Action::Find;

    const bool isLateDanjon = danjon >= Lighthouse;
    switch (kind) {
    case KindWalk:
        return IsHardLevel() ? Action::Find : Action::Walk;
    case KindNarration:
        return Action::Narration;
    case KindChamiFirst:
        return IsOn(SwChami) ? Action::ChamiFirst : Action::Narration;
    case KindChamiSecond:
        return IsOn(SwChami) ? Action::ChamiSecond : Action::Find;
    case KindRest:
        return danjon < RoadOfDarkness ? Action::Rest : Action::Walk;
    case KindTrap:
        return Action::Trap;
    case KindFind:
        return danjon == SteelFort && Kelpo().spd == 0 ? Action::Trap : Action::Find;
    case KindFindOrLateBattle:
        if (isLateDanjon)
            return Action::Battle;
        return danjon == SteelFort && Kelpo().spd <= 1 ? Action::Trap : Action::Find;
    case KindFindUntilCleared:
        // The late dungeons are tested first, so the flag of the next dungeon is looked up only
        // for those before the Lighthouse.
        return isLateDanjon || Player().fOpenDanjon[danjon + 1] ? Action::Battle : Action::Find;
    case KindBattleUnlessHard:
        return IsHardLevel() ? Action::Find : Action::Battle;
    case KindBattle:
    case KindSecondBattle:
        return Action::Battle;
    default:
        return Action::Nothing;
    }
}

} // namespace

int DanjonEventController::rnds(std::span<const int> weights)
{
    // Draws a point on the line of summed weights. For 300, 400 and 500 the sums are 300, 700 and
    // 1200, so a draw of 650 gives position 2.
    const int drawn = engine::Random::Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    int position = 0;
    int sum = 0;
    for (const int weight : weights) {
        ++position;
        sum += weight;
        // An entry of weight zero is passed over even when the sum has already reached the draw.
        if (weight != 0 && sum >= drawn)
            return position;
    }
    // Reached when the weights are all zero. ChooseEventKind then gets the first kind again,
    // although it has already run.
    return 1;
}

// Each kind comes once on a floor, and Chami speaks once.
int DanjonEventController::ChooseEventKind()
{
    std::array<int, EventKinds> weights{};
    for (int kind = 1; kind <= EventKinds; ++kind)
        weights[kind - 1] = isEventRun[kind] ? 0 : eventKakuritsu[kind];

    // The list starts at 0 and the kinds at 1, so the shift made while filling it lets the
    // position from rnds serve as the kind. The kind is marked as run here, whatever action it
    // leads to afterwards.
    const int kind = rnds(weights);
    isEventRun[kind] = true;
    if (kind == KindChamiFirst || kind == KindChamiSecond)
        isEventRun[KindChamiFirst] = isEventRun[KindChamiSecond] = true;
    return kind;
}

void DanjonEventController::Normal_Event()
{
    switch (ActionOf(ChooseEventKind(), danjonNumber, nowKai)) {
    case Action::Walk:
        return Print_Normal_Walk(NoSwitch);
    case Action::Narration:
        // Without Chami two kinds tell the same line; one telling is enough.
        if (!IsOn(SwChami))
            isEventRun[KindNarration] = isEventRun[KindChamiFirst] = true;
        return Print_Normal_Kelpo();
    case Action::ChamiFirst:
        return Print_Normal_Chami_1();
    case Action::ChamiSecond:
        return Print_Normal_Chami_2();
    case Action::Rest:
        return Print_PokaPoka(RestHealing, NoSwitch);
    case Action::Trap:
        return Print_Wana();
    case Action::Find:
        // The empty name marks a find without a rat, and true rules out coming away with nothing.
        return Get_DanjonItem("", true);
    case Action::Battle:
        return Print_Normal_Battle();
    case Action::Nothing:
        return;
    }
}

void DanjonEventController::Print_Normal_Battle()
{
    const bool isOpen = danjonNumber == StaircaseOfLight || Player().fOpenDanjon[danjonNumber];
    // The Ore Rat's spoils are the known ores, so he is not sent while there are none. His chance
    // is 100 in 10100, a little under one percent.
    const bool meetsOreRat = isOpen && !KnownOres().empty() && Chance(OreRatChance, OreRatOutOf);
    Print_Battle(meetsOreRat ? KousekiNezumiId : DanjonNezumiId(danjonNumber));
}
