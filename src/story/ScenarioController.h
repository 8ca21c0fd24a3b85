#pragma once

#include "engine/Component.h"

/// The story player.
class ScenarioController : public engine::Single<ScenarioController>
{
public:
    void CheckScenario() {}
};
