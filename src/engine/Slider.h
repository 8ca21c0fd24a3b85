#pragma once

#include "engine/Component.h"

namespace engine {

/// Shows a value from 0 to 1 along its object's width. It is set by the game, not by the player.
class Slider : public Component
{
public:
    Node* fill = nullptr;   ///< A child that is stretched from the left edge to the value.
    Node* handle = nullptr; ///< A child whose center rides on the value.

    float Value() const { return value; }
    void SetValue(float newValue);

    void Arrange() override;

private:
    float value = 0;
};

} // namespace engine
