#pragma once

#include <algorithm>

namespace engine {

struct Vec2
{
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Vec2&) const = default;
};

/// A box measured as on paper: from the top-left corner, y growing downwards.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr Rect Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect Intersection(const Rect& other) const
    {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    bool operator==(const Rect&) const = default;
};

/// Everything is laid out on this canvas, whatever the window's size.
inline constexpr Rect Canvas{0, 0, 1080, 1920};

/// An affine map of the plane.
struct Transform
{
    float xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static constexpr Transform Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform Scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    /// Counter-clockwise on the screen.
    static Transform Rotation(float degrees);

    constexpr Vec2 Apply(Vec2 p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    /// The smallest upright box around the mapped box.
    Rect Bounds(const Rect& box) const;
    constexpr float Determinant() const { return xx * yy - xy * yx; }
    /// Only for a map whose determinant is not 0.
    Transform Inverse() const;

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
    bool operator==(const Transform&) const = default;
};

} // namespace engine
