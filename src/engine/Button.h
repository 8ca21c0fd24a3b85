#pragma once

#include "engine/Component.h"

#include <functional>

namespace engine {

/// Makes its object's box pressable. How it looks is up to the graphics in and below that object.
class Button : public Component
{
public:
    /// A press and a release inside the box, with no drag between them.
    std::function<void()> onClick;
    std::function<void()> onPointerDown;
    /// For the pressed look.
    std::function<void(bool isPressed)> onPressedChanged;
    /// A button that is not interactable still blocks what lies under it.
    bool interactable = true;
    /// The key that stands in for a finger on the button's center: a capital letter, naming the place that it has on
    /// an American keyboard. 0 is none.
    char key = 0;

    bool TakesPointer() const override { return true; }
};

} // namespace engine
