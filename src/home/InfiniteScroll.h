#pragma once

#include "engine/Component.h"
#include "engine/Node.h"

#include <vector>

class InfiniteScrollCell;

namespace engine {
class ScrollView;
}

/// The log's list. A log has up to 999 rows and the list a handful of cells: a cell that leaves the view at one end
/// takes over the row that comes in at the other.
class InfiniteScroll : public engine::Single<InfiniteScroll>
{
public:
    static constexpr int VisibleRows = 4;

    // The values of Gdb::infiniteScroll_InitStatus.
    static constexpr int NotBuilt = 0;
    static constexpr int Built = 1;
    static constexpr int Filled = 2;

    void Init();
    /// Shows the chosen log with row updateIndex + 1 at the top, or as near to it as the log's end allows.
    void RefreshBoukenKiroku(int updateIndex);
    /// The row itself if the chosen log has it, else the empty row 0.
    static int GetDataIndex(int index);
    void Update() override;

    engine::Template rowTemplate;
    engine::ScrollView* scrollView = nullptr;
    float _cellHeight = 0;
    /// Those in view, one above them and one that is coming in below.
    int _instantateCellCount = VisibleRows + 2;

    /// The top row, from 1: the first of which more than a third is in view.
    int activeIndex = 0;

private:
    void ShowRows(int first, bool redrawsAll);

    std::vector<InfiniteScrollCell*> _cellList; // row r is shown by cell r modulo their number
    int _index = 0;                             // the first row that has a cell
};
