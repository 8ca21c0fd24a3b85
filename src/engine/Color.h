#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Clamped() const { return {Unit(r), Unit(g), Unit(b), Unit(a)}; }
    bool operator==(const Color&) const = default;

    /// Holds a value within 0 to 1; what is not a number becomes 0.
    static constexpr float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};

} // namespace engine
