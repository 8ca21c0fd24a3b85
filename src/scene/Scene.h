#pragma once

#include "engine/Node.h"

#include <functional>

namespace scene {

/// Builds the game's one scene under `root`. `installPlatform` adds the platform's component and whatever it shows to
/// the layer that it is given, which lies over all of the game.
void Build(engine::Node& root, const std::function<void(engine::Node& layer)>& installPlatform);

} // namespace scene
