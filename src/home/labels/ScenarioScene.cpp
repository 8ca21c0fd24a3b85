#include "home/LocalizeController.h"

void LocalizeController::Change_Language_ScenarioScene()
{
    // clang-format off
    Relabel({
        {ScenarioPanel_Scenario},
    });
    // clang-format on
}
