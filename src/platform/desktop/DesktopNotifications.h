#pragma once

#include "engine/Component.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"

#include <array>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Leaves the waiting to the notifier, a small program that outlives the game.
///
/// The notifier is known by a socket, not by a process id: connecting to it is what cancels the notification, and
/// nobody else's process is ever signaled. The socket lies in a folder that only this user can enter, and each side
/// makes sure that the other is of this user.
class DesktopNotifications : public engine::Component, public Notifications
{
public:
    /// In `$XDG_RUNTIME_DIR` if there is one, else in the cache directory; one socket for each data directory.
    /// Withdrawing looks in both, taking the usual runtime directory where the variable is missing.
    explicit DesktopNotifications(const Device& device,
                                  const std::string& usualRuntimeDirectory = UsualRuntimeDirectory());

    void RegisterChannel(const NotificationChannel& channel) override { channelName = channel.name; }
    /// Never waits for the notifier: one that is slow to hang up has its notification withdrawn all the same.
    void CancelAll() override;
    /// A notification whose time has passed is dropped: the player has had it, or is looking at the game.
    void Send(const Notification& notification, const std::string& channelId) override;

    void Update() override;

    const std::string& SocketPath() const { return socketPath; }

    /// Where the desktop keeps the runtime directory of this user.
    static std::string UsualRuntimeDirectory();

private:
    void ReportOnce(const std::string& problem);

    std::string socketPath;
    std::array<std::string, 2> socketPaths; ///< Where a notifier of this data directory may wait, this one's included
    std::string channelName;
    std::vector<pid_t> notifiers; ///< Started in this run, and not yet seen to end.
    bool hasReported = false;
};

} // namespace platform
