/*
 * Keeps the device's scheduled notification in step with the quest. Each call registers the
 * channel, withdraws everything and, while fBoukenchu is set, schedules one message for EndTime.
 */
#include "services/LocalPushController.h"

#include "core/Gfun.h"
#include "services/LocalPushNotification.h"

namespace {

constexpr const char* ChannelId = "KelpoQuest";
constexpr int BadgeCount = 1;

// Chinese players get the English texts.
constexpr Text4 Title = {"ケルポの冒険", "Kelpo Quest", "nhiệm vụ Kelpo", "Kelpo Quest"};
constexpr Text4 Description = {"ケルポの冒険の通知", "Notifications for Kelpo Quest", "Thông báo cho nhiệm vụ Kelpo",
                               "Notifications for Kelpo Quest"};
constexpr Text4 KelpoIsBack = {"ケルポが 冒険から 帰って きました！", "Kelpo is back from quest!",
                               "Kelpo đã trở lại từ nhiệm vụ!", "Kelpo is back from quest!"};

} // namespace

void LocalPushController::SettingPush()
{
    const Gfun& game = Gfun::Ins();
    LocalPushNotification::RegisterChannel(ChannelId, game.localizeString(Title), game.localizeString(Description));
    // Clearing comes before the check, so a quest that is no longer running leaves no message
    // behind, and repeated calls do not pile up.
    LocalPushNotification::AllClear();
    if (!game.pd.fBoukenchu)
        return;
    // The cast drops fractions: 90.7 seconds left become 90.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(game.pd.EndTime - engine::DateTime::Now());
    LocalPushNotification::AddSchedule(game.localizeString(Title), game.localizeString(KelpoIsBack), BadgeCount, left,
                                       ChannelId);
}
