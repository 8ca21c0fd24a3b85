#pragma once

#include "engine/Component.h"

namespace engine {

/// Shows a taller content through its object's box, and moves it up and down by drag, flick and wheel.
/// The position is 0 when the content's top is at the view's top, and grows as later rows come into view.
class ScrollView : public Component
{
public:
    /// Whether the view stops at the ends of the content's height.
    bool isBounded = true;
    /// Optional: an object outside the content, sized and moved along its parent to show the position.
    Node* thumb = nullptr;

    /// The child that is moved; as wide as the view. Its owner sets its height.
    Node& Content() const { return *content; }

    float Position() const;
    /// Also ends any glide.
    void SetPosition(float position);
    void StopMovement();

    void BeginDrag();
    /// `distance` is how far the pointer went down the screen.
    void Drag(float distance);
    void EndDrag();
    /// `notches` is positive when the wheel turns away from the player.
    void Wheel(float notches);

    void Awake() override;
    void Update() override;
    void Arrange() override;
    bool TakesPointer() const override { return true; }

private:
    float MaxPosition() const;
    void MoveBy(float distance);
    void PlaceThumb();

    Node* content = nullptr;
    bool isDragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;      ///< Canvas units a second.
    float wheelDistance = 0; ///< What is left to travel of the wheel's turns.
};

} // namespace engine
