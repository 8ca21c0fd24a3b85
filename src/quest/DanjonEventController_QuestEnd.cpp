// The two ends of a quest and the results that close its log.
// A level is taken only after the last row, so the log shows the cat as he was in the dungeon.

#include "quest/QuestState.h"
#include "quest/text/JourneyLines.h"

using namespace quest;
using namespace lines::journey;

namespace {

constexpr int GearLossChance = 800;
constexpr int GearLossOutOf = 1000;
constexpr int FindsPerRow = 3;

// So that the summary can be scrolled to the top of the log.
constexpr size_t LeastRowsAfterSummary = 2;

bool CanBeLost(const Gdb::ItemData& item)
{
    return item.id != ItemNone && std::ranges::count(DivineGear, item.id) == 0;
}

// The finds counted by item, in the order in which each was first found.
std::vector<std::string> RowsOfFinds()
{
    const auto finds = std::span(Player().nowBoukenGetItemId).subspan(1, Player().nowBoukenGetItemNum);
    std::vector<std::string> rows;
    int listed = 0;
    for (auto find = finds.begin(); find != finds.end(); ++find) {
        if (std::ranges::find(finds, *find) != find)
            continue;
        if (listed % FindsPerRow == 0)
            rows.emplace_back();
        rows.back() += "　" + ItemName(*find) + " x" + std::to_string(std::ranges::count(finds, *find));
        if (++listed % FindsPerRow != 0)
            rows.back() += '\n';
    }
    return rows;
}

} // namespace

void DanjonEventController::Print_Kelpo_Down()
{
    PrintClosingRow(IconCollapse, BackCollapse, Localized(Collapses), HeroCollapsed);
    if (IsHardLevel())
        DropGearOnCollapse();
    PrintClosingRow(IconNone, BackCollapse, Localized(IsCarriedOut));
    Print_Bouken_Results();

    Pd& pd = Player();
    pd.fBoukenDeadBack = true;
    pd.rirekiTurn[1] = turn;
    if (pd.GameLevel == LevelFutsuu)
        Gfun::Ins().LevelDown(Kelpo());
    else if (pd.GameLevel == LevelMuzui)
        Gfun::Ins().Level1(Kelpo());
}

void DanjonEventController::DropGearOnCollapse()
{
    const auto atRisk = [](int slot) { return CanBeLost(Worn(slot)); };
    if (std::ranges::none_of(GearSlots, atRisk) || !Chance(GearLossChance, GearLossOutOf))
        return;

    const int slot = DrawGearSlot(CanBeLost);
    const std::string name = DisplayName(Worn(slot));
    Action_LostSoubiItem(slot);
    PrintClosingRow(IconNone, BackCollapse, Localized(DropsGear, {{"item", name}}));
}

void DanjonEventController::Print_Kelpo_Back()
{
    Pd& pd = Player();
    const Placeholders place = {{"dungeon", Gfun::Ins().GetDanjonName(danjonNumber)}};
    PrintClosingRow(IconFloor, BackQuest, Localized(Returns, place), HeroReturned);
    if (IsHardLevel() && isDanjonClaer && pd.hardModeClear[danjonNumber] == 0) {
        PrintClosingRow(IconNone, BackQuest, Localized(FirstHardClear, place));
        pd.hardModeClear[danjonNumber] = 1;
    }
    Print_Bouken_Results();

    pd.rirekiTurn[1] = turn;
    if (IsHardLevel())
        Gfun::Ins().Level1(Kelpo());
}

void DanjonEventController::Print_Bouken_Results()
{
    const Pd& pd = Player();
    PrintClosingRow(IconDanjonEmblem(danjonNumber), BackQuest,
                    Localized(Results, {{"kills", pd.nowBoukenKillNum}, {"finds", pd.nowBoukenGetItemNum}}));

    std::vector<std::string> rows = RowsOfFinds();
    rows.resize(std::max(rows.size(), LeastRowsAfterSummary));
    for (std::string& row : rows)
        PrintClosingRow(IconNone, BackQuest, std::move(row));
}
