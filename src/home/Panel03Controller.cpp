#include "home/Panel03Controller.h"

#include "core/Gfun.h"

#include <algorithm>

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
