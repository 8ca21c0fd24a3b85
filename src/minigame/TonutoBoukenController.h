#pragma once

#include "engine/Component.h"

/// Grandpa's rhythm game.
class TonutoBoukenController : public engine::Single<TonutoBoukenController>
{
public:
    void InitGame() {}
};
