#include "platform/desktop/Desktop.h"

#include "platform/desktop/SheetOverlay.h"

namespace platform {

Platform& InstallDesktop(engine::Node& layer, Device device)
{
    auto& platform = layer.Add<Platform>();
    platform.device = std::move(device);
    platform.sheet = &layer.AddChild("Sheets", layer.Area()).Add<SheetOverlay>();
    return platform;
}

} // namespace platform
