#pragma once

#include "engine/Component.h"

#include <string>

constexpr int NormalEndPicture = 24;
constexpr int TrueEndPicture = 29;
constexpr int MuzuiEndPicture = 30;

/// The story player.
class ScenarioController : public engine::Single<ScenarioController>
{
public:
    void CheckScenario() {}
    static std::string scenarioSprite(int pic) { return "ScenarioPicture/scenarioPicture_0" + std::to_string(pic); }
};
