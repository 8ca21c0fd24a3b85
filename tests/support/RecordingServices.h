/*
 * Keeps what the game sends, opens or copies in public fields for a test to read, and lets
 * `canOpen` decide the answer to Open.
 */
#pragma once

#include "platform/Notifications.h"
#include "platform/desktop/Outside.h"

#include <vector>

/// Notes what would leave the game's process, and lets nothing leave.
class RecordingServices : public platform::Notifications, public platform::Outside
{
public:
    platform::NotificationChannel channel;
    std::vector<platform::Notification> scheduled;
    std::vector<std::string> opened;
    bool canOpen = true;
    std::string clipboard;

    void RegisterChannel(const platform::NotificationChannel& registered) override { channel = registered; }
    // After this, `scheduled` holds only what is sent from here on.
    void CancelAll() override { scheduled.clear(); }
    void Send(const platform::Notification& notification, const std::string&) override
    {
        scheduled.push_back(notification);
    }

    void Open(const std::string& target, std::function<void(bool)> onResult) override
    {
        opened.push_back(target);
        // Answers before Open returns, so the caller's callback runs inside its own call.
        onResult(canOpen);
    }

    bool CopyText(const std::string& text) override
    {
        clipboard = text;
        return true;
    }
};
