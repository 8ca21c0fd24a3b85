#pragma once

#include <chrono>
#include <string>

/// The game's way of asking for notifications.
/// It fills in what all of them have in common: importance and icons.
class LocalPushNotification
{
public:
    static void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
    static void AllClear();
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                            std::chrono::seconds elapsedTime, const std::string& cannelId);
};
