#include "home/Panel03Controller.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/InfiniteScroll.h"
#include "home/Panel02Controller.h"

#include <algorithm>
#include <span>

namespace {

constexpr int Latest = 1;
constexpr float SwipeFadeSeconds = 2;
constexpr float SwipeLingerSeconds = 1;
constexpr engine::Color SwipePanelColor = engine::Color::FromBytes(216, 216, 216);
constexpr engine::Color SwipeTextColor = engine::Color::FromBytes(50, 50, 50);

/// Every game's first quest leads into the cave.
bool HasAnyLog(const Pd& pd)
{
    return pd.boukenKiroku[Cave].boukenNum > 0;
}

/// The log of a quest is not to be read before the cat has been taken home.
bool IsCovered(const Pd& pd)
{
    return pd.showKirokuNumber == Latest && pd.QuestState() != QuestIdle;
}

void NoteSeen(Pd& pd, int storySwitch)
{
    if (storySwitch == NoSwitch || pd.gameSwitch[storySwitch] != SwitchRaised)
        return;
    // An older log may name the same switch as the quest that is still under way.
    if (pd.QuestState() == QuestIdle || !Panel03Controller::LatestLogNames(storySwitch))
        pd.gameSwitch[storySwitch] = SwitchPending;
}

} // namespace

// The oldest log's rows come round to entry 1, where the new quest writes over them; no row is copied.
void Panel03Controller::RirekiWriteInitialize()
{
    Pd& pd = Gfun::Ins().pd;
    std::rotate(pd.arrayBD.begin() + 1, pd.arrayBD.end() - 1, pd.arrayBD.end());
    for (int entry = LogEntryCount; entry > 1; --entry) {
        pd.rirekiTurn[entry] = pd.rirekiTurn[entry - 1];
        pd.strRirekiStartTime[entry] = pd.strRirekiStartTime[entry - 1];
    }
}

bool Panel03Controller::LatestLogNames(int storySwitch)
{
    const Pd& pd = Gfun::Ins().pd;
    const auto rows = std::span(pd.arrayBD[Latest].boukenData).subspan(1, pd.rirekiTurn[Latest]);
    return std::ranges::find(rows, storySwitch, &Gdb::BoukenData::showOnSw) != rows.end();
}

const Gdb::BoukenData& Panel03Controller::ShownRow(int row)
{
    const Pd& pd = Gfun::Ins().pd;
    return pd.arrayBD[pd.showKirokuNumber].boukenData[InfiniteScroll::GetDataIndex(row)];
}

void Panel03Controller::OpenLatest()
{
    Pd& pd = Gfun::Ins().pd;
    pd.showKirokuNumber = Latest;
    ShowFromFirstRow();
    panelRirekiSoubi->SetActive(pd.fShowPanel03Soubi);
    goPanelSwipe->SetActive(!pd.isSwipe && HasAnyLog(pd));
    SetSwipeAlpha(1);
}

void Panel03Controller::ShowFromFirstRow()
{
    Gfun::Ins().pd.showTurnNumber = 1;
    if (Gfun::Ins().Calc_TotalBoukenNum() > 0)
        UpdateRirekiDisplay();
    else
        UpdateBoukenNashiRireki();
    if (Gdb::Ins().infiniteScroll_InitStatus != InfiniteScroll::NotBuilt)
        writeBoukenKiroku();
}

void Panel03Controller::writeBoukenKiroku()
{
    const Pd& pd = Gfun::Ins().pd;
    const bool isCovered = pd.mainActivePanel == TabLog && IsCovered(pd);
    Gobj::Ins().panelBoukenchuP03->SetActive(isCovered);
    if (!isCovered)
        InfiniteScroll::Ins().RefreshBoukenKiroku(0);
    Gdb::Ins().infiniteScroll_InitStatus = InfiniteScroll::Filled;
}

void Panel03Controller::Update()
{
    if (Gdb::Ins().infiniteScroll_InitStatus == InfiniteScroll::NotBuilt)
        return InfiniteScroll::Ins().Init();
    if (Gdb::Ins().infiniteScroll_InitStatus == InfiniteScroll::Built)
        writeBoukenKiroku();

    Pd& pd = Gfun::Ins().pd;
    if (pd.NowPhase != MainPhase || pd.mainActivePanel != TabLog)
        return;
    if (IsCovered(pd))
        return ShowHealth(ShownRow(1).KelpoData);

    const int topRow = InfiniteScroll::Ins().activeIndex;
    FollowTopRow(topRow);
    ShowHealth(ShownRow(topRow).KelpoData);
    for (int row = topRow; row < topRow + InfiniteScroll::VisibleRows; ++row)
        NoteSeen(pd, ShownRow(row).showOnSw);
}

void Panel03Controller::FollowTopRow(int row)
{
    Pd& pd = Gfun::Ins().pd;
    if (row == pd.showTurnNumber || row < 1 || row > pd.rirekiTurn[pd.showKirokuNumber])
        return;
    pd.showTurnNumber = row;
    if (goPanelSwipe->IsActive() && !std::exchange(fRunCor, true))
        StartRoutine(Cor_FadeSwipePanel());
    UpdateRirekiDisplay();
}

bool Panel03Controller::CanTurnPage(int entries)
{
    const Pd& pd = Gfun::Ins().pd;
    const int entry = pd.showKirokuNumber + entries;
    return HasAnyLog(pd) && entry >= Latest && entry <= LogEntryCount && pd.rirekiTurn[entry] != 0;
}

bool Panel03Controller::AnyQuestMade()
{
    return HasAnyLog(Gfun::Ins().pd);
}

bool Panel03Controller::CanReadShownLog()
{
    const Pd& pd = Gfun::Ins().pd;
    return HasAnyLog(pd) && !IsCovered(pd);
}

void Panel03Controller::TurnPage(int entries)
{
    if (!CanTurnPage(entries))
        return SeController::Ins().Se_Play(SeCancel);
    SeController::Ins().Se_Play(SeCursor);
    Gfun::Ins().pd.showKirokuNumber += entries;
    ShowFromFirstRow();
}

void Panel03Controller::Goto_Bouken_Kaisou_Herasu()
{
    JumpToRow(Gfun::Ins().pd.showTurnNumber - 1, -1, true);
}

void Panel03Controller::Goto_Bouken_Kaisou_Fuyasu()
{
    JumpToRow(Gfun::Ins().pd.showTurnNumber + 1, 1, true);
}

void Panel03Controller::Goto_BoukenResults()
{
    JumpToRow(1, 1, false);
}

bool Panel03Controller::CanGoToPreviousFloor()
{
    return JumpTarget(Gfun::Ins().pd.showTurnNumber - 1, -1, true) != 0;
}

bool Panel03Controller::CanGoToNextFloor()
{
    return JumpTarget(Gfun::Ins().pd.showTurnNumber + 1, 1, true) != 0;
}

bool Panel03Controller::CanGoToResults()
{
    return JumpTarget(1, 1, false) != 0;
}

// Looks from one row on for the quest's end, or for a floor's start too.
int Panel03Controller::JumpTarget(int from, int step, bool stopsAtFloors)
{
    const Pd& pd = Gfun::Ins().pd;
    const int rowCount = IsCovered(pd) || !HasAnyLog(pd) ? 0 : pd.rirekiTurn[pd.showKirokuNumber];
    const auto isTarget = [&](int flg) {
        return flg == HeroCollapsed || flg == HeroReturned || (stopsAtFloors && flg == FloorStart);
    };
    int row = from;
    while (row >= 1 && row <= rowCount && !isTarget(ShownRow(row).flg))
        row += step;
    return row <= 1 || row > rowCount ? 0 : row;
}

void Panel03Controller::JumpToRow(int from, int step, bool stopsAtFloors)
{
    const int row = JumpTarget(from, step, stopsAtFloors);
    if (row == 0)
        return SeController::Ins().Se_Play(SeCancel);

    SeController::Ins().Se_Play(SeCursor);
    InfiniteScroll::Ins().RefreshBoukenKiroku(row - 1);
    FollowTopRow(InfiniteScroll::Ins().activeIndex);
}

void Panel03Controller::OnClickSoubiDisplayButton()
{
    Pd& pd = Gfun::Ins().pd;
    if (IsCovered(pd) || !HasAnyLog(pd))
        return SeController::Ins().Se_Play(SeCancel);
    pd.fShowPanel03Soubi = !pd.fShowPanel03Soubi;
    panelRirekiSoubi->SetActive(pd.fShowPanel03Soubi);
}

void Panel03Controller::OnClickBoukenEndPanelP03()
{
    Panel02Controller::Ins().OnClickBoukenEndPanel();
    ShowFromFirstRow();
}

void Panel03Controller::SetSwipeAlpha(float alpha)
{
    imagePanelSwipe->SetColor(SwipePanelColor.WithAlpha(alpha));
    textPanelSwipe->SetColor(SwipeTextColor.WithAlpha(alpha));
}

engine::Routine Panel03Controller::Cor_FadeSwipePanel()
{
    for (float elapsed = 0; elapsed <= SwipeFadeSeconds;) {
        elapsed += engine::Time::Delta();
        SetSwipeAlpha(1 - elapsed / SwipeFadeSeconds);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(SwipeLingerSeconds);
    goPanelSwipe->SetActive(false);
    Gfun::Ins().pd.isSwipe = true;
}
