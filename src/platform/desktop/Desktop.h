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

/// In place of the game, where its data directory cannot be locked: the platform alone, and a sheet that says why the
/// game does not start. Its one answer closes the window.
void InstallUnguardedRefusal(engine::Node& layer, const Device& device);

/// The same where another copy of the game already plays on the data directory.
void InstallSecondCopyRefusal(engine::Node& layer, const Device& device);

} // namespace platform
