/*
 * Hands the two staff roll labels of the ending to Relabel.
 */
#include "home/LocalizeController.h"

void LocalizeController::Change_Language_EndingScene()
{
    // clang-format off
    Relabel({
        {EndingPanel_StaffRoll},
        {EndingPanel_StaffRollCenter},
    });
    // clang-format on
}
