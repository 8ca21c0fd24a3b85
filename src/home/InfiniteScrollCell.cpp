/*
 * Fills one cell from a row of the chosen log, with a tint and a bar that depend on the row's
 * background number and icon.
 */
#include "home/InfiniteScrollCell.h"

#include "core/Gfun.h"
#include "engine/Text.h"
#include "home/InfiniteScroll.h"
#include "home/Panel03Controller.h"

namespace {

engine::Color Background(int backColorNum)
{
    switch (backColorNum) {
    case BackQuest:
        return engine::Color::FromBytes(160, 160, 160, 100);
    case BackCollapse:
        return engine::Color::FromBytes(216, 64, 64, 100);
    default:
        return engine::Clear;
    }
}

} // namespace

void InfiniteScrollCell::UpdateData(int boukenNum, int turn)
{
    // Number 0 means that no log is chosen, so the cell keeps what it shows.
    if (boukenNum == 0)
        return;
    const Pd& pd = Gfun::Ins().pd;
    const Gdb::BoukenData& row = pd.arrayBD[boukenNum].boukenData[turn];
    // A log ends in blank rows that let its last message reach the top of the view.
    const bool isPadding = turn > pd.rirekiTurn[boukenNum] - (InfiniteScroll::VisibleRows - 1);

    _textMessage->SetText(row.message);
    // With 20 rows and 4 visible, rows 18 to 20 are padding and go without a number.
    _textTurn->SetText(isPadding ? "" : std::to_string(turn));
    _imageIcon->sprite = Panel03Controller::Ins().boukenIcon[row.iconNum];
    _imageBar->enabled = row.iconNum != IconNone;
    _imageBackGround->SetColor(Background(row.backColorNum));
}
