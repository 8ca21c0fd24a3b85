/*
 * Queues raw pointer, wheel and key events and turns them into button and scroll view calls when
 * `Dispatch` runs. A press adds a `Pointer` that remembers the button and the view under it; later
 * events with the same id find that record again. Wandering too far gives up the button and drags
 * the view instead, so one pointer never both drags and clicks. Keys go the same way, as a press
 * at the centre of their button. Handlers run guarded, so one that throws does not stop the
 * remaining events.
 */
#include "engine/Input.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"

#include <cmath>
#include <ranges>

namespace engine {
namespace {

/// How far a pointer may wander, in canvas units, and still be a tap.
constexpr float DragThreshold = 30;

/// Keys are pointers with negative ids.
int PointerIdOf(char key)
{
    // Code 97 gives id -97, apart from fingers and the mouse, whose ids start at 0.
    return -key;
}

Node* TopmostAt(Node& node, Vec2 inParent)
{
    if (!node.IsActive() || node.IsDestroyed())
        return nullptr;
    const Transform toParent = node.ToParent();
    // A node scaled to nothing has no inverse map, so neither it nor its children can be hit.
    if (toParent.Determinant() == 0)
        return nullptr;
    const Vec2 local = toParent.Inverse().Apply(inParent);
    const bool isInside = node.Area().Contains(local);
    // Later siblings are drawn on top, so they are asked first. Children that reach outside the
    // box can still be hit, unless the node clips them.
    if (isInside || !node.clipsChildren)
        for (const auto& child : node.Children() | std::views::reverse)
            if (Node* hit = TopmostAt(*child, local))
                return hit;
    return isInside && std::ranges::any_of(node.Components(), &Component::TakesPointer) ? &node : nullptr;
}

template <class... Arguments>
void Notify(const std::function<void(Arguments...)>& handler, Arguments... arguments)
{
    if (handler)
        Log::Guarded([&] { handler(arguments...); });
}

} // namespace

void Input::PointerDown(int id, Vec2 position)
{
    events.push_back({Event::Kind::Down, id, position});
}

void Input::PointerMove(int id, Vec2 position)
{
    events.push_back({Event::Kind::Move, id, position});
}

void Input::PointerUp(int id, Vec2 position)
{
    events.push_back({Event::Kind::Up, id, position});
}

void Input::Wheel(Vec2 position, float notches)
{
    events.push_back({Event::Kind::Wheel, 0, position, notches});
}

void Input::KeyDown(char key)
{
    events.push_back({Event::Kind::KeyDown, PointerIdOf(key), {}});
}

void Input::KeyUp(char key)
{
    events.push_back({Event::Kind::KeyUp, PointerIdOf(key), {}});
}

std::vector<Touch> Input::Touches() const
{
    std::vector<Touch> touches;
    // A touch that went down and up within one dispatch is already lifted, but is still reported
    // this once.
    for (const Pointer& pointer : pointers)
        if (!pointer.isLifted || pointer.touch.began)
            touches.push_back(pointer.touch);
    return touches;
}

Node* Input::HitTest(Vec2 position) const
{
    return Canvas.Contains(position) ? TopmostAt(root, position) : nullptr;
}

void Input::Dispatch()
{
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.isLifted; });
    for (Pointer& pointer : pointers)
        pointer.touch.began = false;
    // The queue is emptied before the loop, so events that a handler adds wait for the next
    // dispatch.
    for (const Event& event : std::exchange(events, {}))
        Handle(event);
}

void Input::Handle(const Event& event)
{
    Pointer* pointer = FindPointer(event.id);
    switch (event.kind) {
    case Event::Kind::Down:
        // A second press with an id that is still held ends the first one without a click.
        if (pointer)
            Lift(*pointer, false);
        Press(event.id, event.position);
        break;
    case Event::Kind::KeyDown:
        // Repeats of a held key are dropped here, as its pointer exists already.
        if (!pointer)
            PressKey(event.id);
        break;
    case Event::Kind::Move:
    case Event::Kind::Up:
        if (pointer)
            Move(*pointer, event.position);
        if (pointer && event.kind == Event::Kind::Up)
            Lift(*pointer, true);
        break;
    case Event::Kind::KeyUp:
        if (pointer)
            Lift(*pointer, true);
        break;
    case Event::Kind::Wheel:
        if (const Node* hit = HitTest(event.position))
            if (ScrollView* view = hit->GetInParents<ScrollView>())
                view->Wheel(event.notches);
        break;
    }
}

void Input::Press(int id, Vec2 position)
{
    Pointer& pointer = pointers.emplace_back(Pointer{{id, position, true}, position});
    const Node* hit = HitTest(position);
    if (!hit)
        return;
    pointer.view = hit->GetInParents<ScrollView>();
    if (pointer.view)
        pointer.view->StopMovement();
    if (Button* button = hit->Get<Button>(); button && button->interactable) {
        pointer.button = button;
        Notify(button->onPressedChanged, true);
        Notify(button->onPointerDown);
    }
}

void Input::PressKey(int id)
{
    const Node* target = nullptr;
    root.ForEachShown([&](const Node& node) {
        if (const Button* button = node.Get<Button>(); button && PointerIdOf(button->key) == id)
            target = &node;
    });
    if (!target)
        return;
    const Vec2 centre = target->ToCanvas().Apply(target->Area().Center());
    // The last match in drawing order is the candidate. It must also win the hit test at its own
    // centre, so a button covered there ignores its key.
    if (HitTest(centre) == target)
        Press(id, centre);
}

void Input::Move(Pointer& pointer, Vec2 position)
{
    Vec2 from = std::exchange(pointer.touch.position, position);
    if (!pointer.isDragging) {
        const Vec2 wandered = position - pointer.origin;
        if (std::hypot(wandered.x, wandered.y) <= DragThreshold)
            return;
        pointer.isDragging = true;
        LetGoOfButton(pointer);
        // The first drag counts from where the pointer went down, so the way to the threshold is
        // not lost: from y 100, a move to 120 does nothing, one to 140 drags by 40, and a further
        // one to 150 by 10.
        from = pointer.origin;
        if (pointer.view)
            pointer.view->BeginDrag();
    }
    if (pointer.view)
        pointer.view->Drag(position.y - from.y);
}

void Input::Lift(Pointer& pointer, bool mayClick)
{
    pointer.isLifted = true;
    if (ScrollView* view = std::exchange(pointer.view, nullptr); view && pointer.isDragging)
        view->EndDrag();
    // Kept aside because `LetGoOfButton` clears the field. The button hears of its release before
    // its click.
    const Button* button = pointer.button;
    LetGoOfButton(pointer);
    // The button may have been hidden or covered while it was held.
    if (mayClick && button && button->interactable && HitTest(pointer.touch.position) == &button->Owner())
        Notify(button->onClick);
}

void Input::LetGoOfButton(Pointer& pointer)
{
    if (const Button* button = std::exchange(pointer.button, nullptr))
        Notify(button->onPressedChanged, false);
}

void Input::Cancel()
{
    events.clear();
    for (Pointer& pointer : pointers)
        Lift(pointer, false);
}

// Has to run before destroyed nodes are freed, as it reads the owners through the stored pointers.
// The touch itself goes on without its button or view.
void Input::ForgetDestroyed()
{
    for (Pointer& pointer : pointers) {
        if (pointer.button && pointer.button->Owner().IsDestroyed())
            pointer.button = nullptr;
        if (pointer.view && pointer.view->Owner().IsDestroyed())
            pointer.view = nullptr;
    }
}

Input::Pointer* Input::FindPointer(int id)
{
    const auto found =
        std::ranges::find_if(pointers, [&](const Pointer& p) { return p.touch.id == id && !p.isLifted; });
    return found == pointers.end() ? nullptr : &*found;
}

} // namespace engine
