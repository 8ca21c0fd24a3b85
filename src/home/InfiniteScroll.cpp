/*
 * Scrolls a long log with a fixed set of cells. Init must build the cells first;
 * RefreshBoukenKiroku then sizes the content and redraws them all, and Update redraws only those
 * whose row has changed.
 */
#include "home/InfiniteScroll.h"

#include "core/Gfun.h"
#include "engine/ScrollView.h"
#include "home/InfiniteScrollCell.h"

namespace {

int RowCount()
{
    const Pd& pd = Gfun::Ins().pd;
    return pd.rirekiTurn[pd.showKirokuNumber];
}

} // namespace

void InfiniteScroll::Init()
{
    for (int i = 0; i < _instantateCellCount; ++i)
        _cellList.push_back(rowTemplate(scrollView->Content()).Get<InfiniteScrollCell>());
    Gdb::Ins().infiniteScroll_InitStatus = Built;
}

void InfiniteScroll::RefreshBoukenKiroku(int updateIndex)
{
    // With 10 rows and 4 visible the limit is 6, so an updateIndex of 8 puts row 7 at the top.
    const int first = std::clamp(updateIndex, 0, std::max(RowCount() - VisibleRows, 0));
    scrollView->Content().size.y = RowCount() * _cellHeight;
    scrollView->SetPosition(first * _cellHeight);
    activeIndex = first + 1;
    ShowRows(first, true);
}

int InfiniteScroll::GetDataIndex(int index)
{
    return index >= 0 && index <= RowCount() ? index : 0;
}

// However far a flick has carried the list, every row in view has its cell in the same frame.
void InfiniteScroll::Update()
{
    if (_cellList.empty())
        return;
    const float y = scrollView->Position();
    // At 0.7 of a cell's height, 0.7 + 0.33 passes 1 and row 2 becomes the top row.
    activeIndex = static_cast<int>((y + _cellHeight / 3) / _cellHeight) + 1;
    ShowRows(static_cast<int>(y / _cellHeight), false);
}

void InfiniteScroll::ShowRows(int first, bool redrawsAll)
{
    const int before = std::exchange(_index, first);
    for (int row = first; row < first + _instantateCellCount; ++row) {
        if (!redrawsAll && row >= before && row < before + _instantateCellCount)
            continue;
        // Consecutive rows fall on different cells, so a row that stays keeps its cell.
        InfiniteScrollCell& cell = *_cellList[row % _instantateCellCount];
        cell.Owner().Place({0, (row - 1) * _cellHeight, cell.Owner().size.x, _cellHeight});
        // Row 0 and rows past the log's end are hidden.
        cell.Owner().SetActive(GetDataIndex(row) != 0);
        cell.UpdateData(Gfun::Ins().pd.showKirokuNumber, GetDataIndex(row));
    }
}
