#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {

class Button;
class Node;
class ScrollView;

/// A finger, the mouse or a key, while it is down. Positions are on the canvas, from its top-left corner.
struct Touch
{
    int id = 0;
    Vec2 position;
    /// Set in the first frame of the touch only. Even the shortest touch lasts one frame.
    bool began = false;
};

/// Takes what the player does and hands it, at the start of the next frame, to the objects under the pointer.
class Input
{
public:
    explicit Input(Node& root) : root(root) {}

    /// Pointer ids are 0 or more.
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    void Wheel(Vec2 position, float notches);
    /// See `Button::key`.
    void KeyDown(char key);
    void KeyUp(char key);

    /// This frame's touches, oldest first.
    std::vector<Touch> Touches() const;
    /// The topmost object that takes a pointer at that place, or null.
    Node* HitTest(Vec2 position) const;

private:
    friend class Engine;

    struct Event
    {
        enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp };
        Kind kind;
        int id;
        Vec2 position;
        float notches = 0;
    };

    struct Pointer
    {
        Touch touch;
        Vec2 origin;
        Button* button = nullptr; ///< Held down, until the pointer drags or lifts.
        ScrollView* view = nullptr;
        bool isDragging = false;
        bool isLifted = false;
    };

    void Dispatch();
    void Handle(const Event& event);
    void Press(int id, Vec2 position);
    void PressKey(int id);
    void Move(Pointer& pointer, Vec2 position);
    void Lift(Pointer& pointer, bool mayClick);
    void LetGoOfButton(Pointer& pointer);
    /// Lifts every pointer without a click.
    void Cancel();
    /// Lets go of objects that are about to be removed.
    void ForgetDestroyed();
    Pointer* FindPointer(int id);

    Node& root;
    std::vector<Event> events;
    std::vector<Pointer> pointers;
};

} // namespace engine
