/*
 * Passes the game's requests on to the platform's notification service, adding the importance and
 * the icon names on the way. It keeps no state of its own.
 */
#include "services/LocalPushNotification.h"

#include "platform/Notifications.h"
#include "platform/Platform.h"

namespace {

platform::Notifications& Service()
{
    return *platform::Platform::Ins().notifications;
}

} // namespace

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description)
{
    Service().RegisterChannel({cannelId, title, description, platform::NotificationChannel::Importance::High});
}

void LocalPushNotification::AllClear()
{
    Service().CancelAll();
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        std::chrono::seconds elapsedTime, const std::string& cannelId)
{
    // The service is given a point in time, not a delay: 90 seconds asked for at 12:00:00 become
    // 12:01:30.
    Service().Send({title, message, "ic_stat_notify_small", "ic_stat_notify_large", badgeCount,
                    engine::DateTime::Now() + elapsedTime},
                   cannelId);
}
