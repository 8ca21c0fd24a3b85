#pragma once

#include "engine/Component.h"
#include "platform/Advertising.h"

namespace platform {

/// Advertising without a network: the game shows its own pictures.
/// Its object is as large as the canvas.
class HouseAdvertising : public engine::Component, public Advertising
{
public:
    static constexpr float RewardSeconds = 15;

    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    void LoadRewardedAd(const std::string& unitId, OnLoaded onLoaded) override;
};

} // namespace platform
