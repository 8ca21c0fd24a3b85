#pragma once

#include "engine/Component.h"

/// Banner and rewarded advertisements.
class AdMobController : public engine::Single<AdMobController>
{
public:
    void BannerStart() {}
    void ShowRewardAd() {}
    void LoadRewardAd() {}
    bool fNowDispReward = false;
};
