/*
 * Builds, combines and inverts affine maps, which hold their two matrix columns first and their
 * shift last.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

// With y growing downwards the sines trade signs: 90 degrees takes (1, 0) to (0, -1), which is up
// on the screen.
Transform Transform::Rotation(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::Bounds(const Rect& box) const
{
    // Once turned, a box can have its extremes at any corner, so all four are mapped.
    const Vec2 a = Apply({box.x, box.y});
    const Vec2 b = Apply({box.Right(), box.y});
    const Vec2 c = Apply({box.x, box.Bottom()});
    const Vec2 d = Apply({box.Right(), box.Bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

Transform Transform::Inverse() const
{
    const float d = Determinant();
    return {yy / d, -yx / d, -xy / d, xx / d, (xy * y0 - yy * x0) / d, (yx * x0 - xx * y0) / d};
}

Transform operator*(const Transform& outer, const Transform& inner)
{
    // The shift of `inner` passes through `outer` whole, so it is turned and scaled as well as
    // moved.
    const Vec2 origin = outer.Apply({inner.x0, inner.y0});
    return {outer.xx * inner.xx + outer.xy * inner.yx,
            outer.yx * inner.xx + outer.yy * inner.yx,
            outer.xx * inner.xy + outer.xy * inner.yy,
            outer.yx * inner.xy + outer.yy * inner.yy,
            origin.x,
            origin.y};
}

} // namespace engine
