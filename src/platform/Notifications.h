#pragma once

#include "engine/Clock.h"

#include <string>

namespace platform {

struct NotificationChannel
{
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification
{
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int number = 0;
    engine::DateTime fireTime;
};

/// Tells the player something at a set time, whether or not the game is running then.
class Notifications
{
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Both those that wait and those on display.
    virtual void CancelAll() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

} // namespace platform
