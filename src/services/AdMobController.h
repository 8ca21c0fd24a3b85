#pragma once

#include "engine/Component.h"
#include "platform/Advertising.h"

/// Holds the banner and one loaded rewarded advertisement. The quest tab makes the offer, and learns from
/// Gdb::AdMobRewardReady, Gdb::AdMobRewardGetReward and fNowDispReward how things stand.
class AdMobController : public engine::Single<AdMobController>
{
public:
    AdMobController();

    void Start() override { LoadRewardAd(); }
    void Update() override;

    void LoadRewardAd();
    void ShowRewardAd();
    void BannerStart() { RequestBanner(); }
    void BannerDestroy();

    /// The player has accepted an advertisement, and the quest tab waits for what comes of it.
    bool fNowDispReward = false;

private:
    void RequestBanner();
    void CreateBannerView();
    void OnRewardAdLoaded(std::shared_ptr<platform::RewardedAd> ad, const std::string& error);
    void RegisterEventHandlers(platform::RewardedAd& ad);
    void RegisterReloadHandler(platform::RewardedAd& ad);
    void StopWaitingForFailed(const std::string& error);
    void ReloadFailed(const std::string& error);

    std::string _adBannerUnitId;
    std::string _adRewardUnitId;
    std::unique_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    bool rewardedAdRetry = false;
};
