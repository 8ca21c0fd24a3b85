#pragma once

#include "engine/Component.h"

#include <functional>
#include <vector>

/// Turns the pause and focus events into one notification, raised only when the game really goes to the background
/// or comes back. Losing the focus alone counts as going.
class ApplicationBackgroundObserver : public engine::Single<ApplicationBackgroundObserver>
{
public:
    /// Makes the observer, before the rest of the scene.
    static void Initialize(engine::Node& root);
    static ApplicationBackgroundObserver& Instance() { return Ins(); }

    void OnApplicationPause(bool isPaused) override { ChangeBackgroundStatus(isPaused); }
    void OnApplicationFocus(bool hasFocus) override { ChangeBackgroundStatus(!hasFocus); }

    /// Called in the order in which they were added.
    std::vector<std::function<void(bool isBackground)>> ChangedBackgroundStatus;

private:
    void ChangeBackgroundStatus(bool isBackground);

    bool _isBackground = false;
};
