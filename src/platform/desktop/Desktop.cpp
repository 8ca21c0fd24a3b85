#include "platform/desktop/Desktop.h"

#include "BuildSettings.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopOutside.h"
#include "platform/desktop/HouseAdvertising.h"
#include "platform/desktop/SheetOverlay.h"
#include "platform/desktop/SheetServices.h"

namespace platform {

void InstallDesktop(engine::Node& layer, const Device& device)
{
    InstallDesktop(layer, device, layer.Add<DesktopNotifications>(device), layer.Add<DesktopOutside>());
}

void InstallDesktop(engine::Node& layer, const Device& device, Notifications& notifications, Outside& outside)
{
    auto& platform = layer.Add<Platform>();
    platform.device = device;
    platform.notifications = &notifications;
    platform.review = &layer.Add<DesktopReview>(outside, settings::ReviewUrl);
    platform.sharing = &layer.Add<DesktopSharing>(outside);
    platform.advertising = &layer.AddChild("Advertising", layer.Area()).Add<HouseAdvertising>();
    platform.sheet = &layer.AddChild("Sheets", layer.Area()).Add<SheetOverlay>();
}

} // namespace platform
