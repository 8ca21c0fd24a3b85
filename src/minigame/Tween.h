#pragma once

#include "engine/Clock.h"

#include <algorithm>
#include <cmath>

/// One phase of a short animation, stepped once a frame from a routine:
/// `for (Tween slide(0.1f); slide.Step();) { x = slide.Between(-900, 0); co_await engine::NextFrame(); }`
class Tween
{
public:
    explicit Tween(float seconds) : duration(seconds) {}

    /// Adds this frame's time. False from the frame after the one that reached the end.
    bool Step()
    {
        if (elapsed >= duration)
            return false;
        elapsed = std::min(elapsed + engine::Time::Delta(), duration);
        return true;
    }

    float Between(float from, float to) const { return std::lerp(from, to, elapsed / duration); }

private:
    float duration;
    float elapsed = 0;
};
