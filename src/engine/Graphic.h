#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

struct DrawItem;

/// A component that paints its object's box: what images and texts have in common.
class Graphic : public Component
{
public:
    /// A disabled graphic is neither drawn nor hit; its object and the children stay as they are.
    bool enabled = true;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value.Clamped(); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Says what is to be drawn; false when there is nothing.
    virtual bool Describe(DrawItem& item) const = 0;

    const Graphic* AsGraphic() const final { return this; }

private:
    Color color = White;
};

} // namespace engine
