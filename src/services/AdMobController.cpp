/*
 * Keeps one rewarded ad at hand and shows a banner on request. A load ends in OnRewardAdLoaded,
 * which stores the ad, hooks up its events and raises AdMobRewardReady. Showing it ends in a
 * reward, a closing or a failure, and each of these clears fNowDispReward. A closing or a failure
 * also sets rewardedAdRetry, from which Update starts the next load.
 */
#include "services/AdMobController.h"

#include "BuildSettings.h"
#include "core/Gdb.h"
#include "core/Text4.h"
#include "engine/Log.h"
#include "platform/Platform.h"

#include <sstream>

namespace Log = engine::Log;

AdMobController::AdMobController() : _adBannerUnitId(settings::BannerUnitId), _adRewardUnitId(settings::RewardUnitId) {}

void AdMobController::Update()
{
    // The flag is cleared as it is read, so several requests before one update lead to a single
    // load. The ad's events only set the flag, which keeps LoadRewardAd from destroying an ad
    // inside its own handler.
    if (std::exchange(rewardedAdRetry, false))
        LoadRewardAd();
}

void AdMobController::LoadRewardAd()
{
    if (rewardedAd)
        std::exchange(rewardedAd, nullptr)->Destroy();
    // Lowered before the request, so that it cannot wipe out the true that the callback sets.
    Gdb::Ins().AdMobRewardReady = false;
    Log::Info("Loading the rewarded ad.");
    platform::Platform::Ins().advertising->LoadRewardedAd(_adRewardUnitId,
                                                          std::bind_front(&AdMobController::OnRewardAdLoaded, this));
}

void AdMobController::OnRewardAdLoaded(std::shared_ptr<platform::RewardedAd> ad, const std::string& error)
{
    // An ad that comes with an error counts as failed too. The stored ad and AdMobRewardReady then
    // stay as LoadRewardAd left them.
    if (!ad || !error.empty())
        return Log::Error("Rewarded ad failed to load an ad with error : " + error);
    Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
    // The parameter is empty after the move, so the lines below go through the member.
    rewardedAd = std::move(ad);
    RegisterEventHandlers(*rewardedAd);
    RegisterReloadHandler(*rewardedAd);
    Gdb::Ins().AdMobRewardReady = true;
}

void AdMobController::RegisterEventHandlers(platform::RewardedAd& ad)
{
    ad.paid += [](std::int64_t value, const std::string& currency) {
        Log::Info(FillPlaceholders("Rewarded ad paid {0} {1}.", {{"0", std::to_string(value)}, {"1", currency}}));
    };
    ad.impressionRecorded += [] { Log::Info("Rewarded ad recorded an impression."); };
    ad.clicked += [] { Log::Info("Rewarded ad was clicked."); };
    ad.opened += [] { Log::Info("Rewarded ad full screen content opened."); };
    // A closing ends the wait with or without a reward; AdMobRewardGetReward tells the two apart.
    // RegisterReloadHandler adds a second handler to the same event.
    ad.closed += [this] {
        Log::Info("01 Rewarded ad full screen content closed.");
        fNowDispReward = false;
    };
    ad.failedToOpen += std::bind_front(&AdMobController::StopWaitingForFailed, this);
}

void AdMobController::RegisterReloadHandler(platform::RewardedAd& ad)
{
    ad.closed += [this] {
        Log::Info("03 Rewarded Ad full screen content closed.");
        rewardedAdRetry = true;
    };
    ad.failedToOpen += std::bind_front(&AdMobController::ReloadFailed, this);
}

void AdMobController::StopWaitingForFailed(const std::string& error)
{
    Log::Error("02 Rewarded ad failed to open full screen content with error : " + error);
    fNowDispReward = false;
}

void AdMobController::ReloadFailed(const std::string& error)
{
    Log::Error("04 Rewarded ad failed to open full screen content with error : " + error);
    rewardedAdRetry = true;
}

void AdMobController::ShowRewardAd()
{
    // With nothing to show, no event would come, so both failure steps are run by hand: one ends
    // the wait, the other asks for a new ad.
    if (!rewardedAd || !rewardedAd->CanShow()) {
        const std::string error = "there is no ad to show";
        StopWaitingForFailed(error);
        ReloadFailed(error);
        return;
    }
    rewardedAd->Show([this](const std::string& type, double amount) {
        std::ostringstream line;
        line << "Rewarded ad rewarded the user. Type: " << type << ", amount: " << amount << ".";
        Log::Info(line.str());
        Gdb::Ins().AdMobRewardGetReward = true;
        fNowDispReward = false;
    });
}

void AdMobController::RequestBanner()
{
    if (!bannerView)
        CreateBannerView();
    bannerView->Load();
}

void AdMobController::CreateBannerView()
{
    bannerView = platform::Platform::Ins().advertising->CreateBanner(_adBannerUnitId);
    bannerView->loaded += [this] {
        // BannerDestroy empties the member, so a load that finishes after it shows nothing.
        if (bannerView)
            bannerView->Show();
    };
}

void AdMobController::BannerDestroy()
{
    if (bannerView)
        std::exchange(bannerView, nullptr)->Destroy();
}
