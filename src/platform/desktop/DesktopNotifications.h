#pragma once

#include "engine/Component.h"
#include "platform/Notifications.h"

#include <sys/types.h>
#include <vector>

namespace platform {

/// Leaves the waiting to the notifier, a small program that outlives the game.
///
/// The notifier is known by a socket, not by a process id: only one process can hold the socket's name, and connecting
/// to it is what cancels the notification. So there is never a second one, and nobody else's process is ever signalled.
class DesktopNotifications : public engine::Component, public Notifications
{
public:
    explicit DesktopNotifications(const std::string& dataDirectory);

    void RegisterChannel(const NotificationChannel& channel) override { channelName = channel.name; }
    void CancelAll() override;
    /// A notification whose time has passed is dropped: the player has had it, or is looking at the game.
    void Send(const Notification& notification, const std::string& channelId) override;

    void Update() override;

private:
    void ReportOnce(const std::string& problem);

    std::string socketName;
    std::string channelName;
    std::vector<pid_t> notifiers; ///< Started in this run, and not yet seen to end.
    bool hasReported = false;
};

} // namespace platform
