#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Handlers, called in the order in which they were added.
template <class... Arguments>
struct Event
{
    std::vector<std::function<void(Arguments...)>> handlers;

    void operator+=(std::function<void(Arguments...)> handler) { handlers.push_back(std::move(handler)); }
    void operator()(Arguments... arguments) const
    {
        for (const auto& handler : handlers)
            handler(arguments...);
    }
};

/// The banner at the top of the screen.
class BannerView
{
public:
    virtual ~BannerView() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    Event<> loaded;
};

/// A full-screen advertisement that can be shown once, and rewards the player who watches it to its end.
class RewardedAd
{
public:
    using OnReward = std::function<void(const std::string& type, double amount)>;

    virtual ~RewardedAd() = default;
    virtual std::string ResponseInfo() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(OnReward onReward) = 0;
    /// One that is on screen stays there until it is closed.
    virtual void Destroy() = 0;

    Event<std::int64_t, std::string> paid; ///< A value and its currency.
    Event<> impressionRecorded;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
    Event<std::string> failedToOpen;
};

/// The advertising service. Every callback and event arrives between frames.
class Advertising
{
public:
    /// Gets an advertisement, or none and the reason.
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~Advertising() = default;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, OnLoaded onLoaded) = 0;
};

} // namespace platform
