#pragma once

#include "engine/Component.h"

#include <array>
#include <string>

/// Presses the rhythm game's lanes under up to ten fingers, each once, in the frame in which it lands.
/// It takes over from the lane buttons' own handlers when its object is first touched.
class TapInput : public engine::Single<TapInput>
{
public:
    static constexpr int MaxTouches = 10;

    int tapNum = 0;
    /// From 1: what each touch has just landed on.
    std::array<std::string, MaxTouches + 1> tapObjectName;
    bool isTapEnabled = false;

    void OnPointerDown() { isTapEnabled = true; }
    void Update() override;

private:
    void Scan();
};
