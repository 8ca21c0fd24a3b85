#include "home/LocalizeController.h"

void LocalizeController::Change_Language_TonutoScene() {}
