#pragma once

#include "engine/Node.h"
#include "platform/Platform.h"

namespace platform {

/// Adds the platform component, with the desktop form of everything that a phone would provide.
/// These draw in `layer`, which is as large as the canvas and lies over the game's own objects.
Platform& InstallDesktop(engine::Node& layer, Device device);

} // namespace platform
