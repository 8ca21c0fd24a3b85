#pragma once

#include "engine/Node.h"
#include "platform/Platform.h"

namespace platform {

class Outside;

/// Adds the platform component, with the desktop form of everything that a phone would provide.
/// These draw in `layer`, which is as large as the canvas and lies over the game's own objects.
void InstallDesktop(engine::Node& layer, const Device& device);

/// The same, with what reaches beyond the game's process given by the caller.
void InstallDesktop(engine::Node& layer, const Device& device, Notifications& notifications, Outside& outside);

} // namespace platform
