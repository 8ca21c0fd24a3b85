/*
 * Scrolls by changing the y of a content child that Awake creates, so Awake must come before the
 * other calls. Drag moves the content at once and adds up the frame's distance, while Wheel only
 * stores a distance to travel. Update then does one thing a frame: it measures the drag's speed,
 * glides on with it, or pays out wheel distance. These moves go through MoveBy, which ends both
 * kinds of motion when it meets a bound.
 */
#include "engine/ScrollView.h"

#include "engine/Clock.h"
#include "engine/Node.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float GlideLeftAfterOneSecond = 0.1f;
constexpr float SlowestGlide = 20;
constexpr float WheelNotchDistance = 180;
constexpr float WheelLeftAfterOneSecond = 1e-6f;
constexpr float ShortestThumb = 72;

} // namespace

void ScrollView::Awake()
{
    Owner().clipsChildren = true;
    content = &Owner().AddChild("Content");
    // With the pivot on the top edge, a change of the content's height leaves its top in place, so
    // position.y alone is the scroll position.
    content->pivot = {0, 1};
    content->Place(Owner().Area());
}

float ScrollView::Position() const
{
    return content->position.y;
}

void ScrollView::SetPosition(float position)
{
    content->position.y = position;
    StopMovement();
}

void ScrollView::StopMovement()
{
    velocity = 0;
    wheelDistance = 0;
}

void ScrollView::BeginDrag()
{
    isDragging = true;
    StopMovement();
}

void ScrollView::Drag(float distance)
{
    draggedThisFrame -= distance;
    MoveBy(-distance);
}

void ScrollView::EndDrag()
{
    isDragging = false;
}

void ScrollView::Wheel(float notches)
{
    // Update prefers a glide to the wheel, so a glide left running would hold the wheel's distance
    // back.
    velocity = 0;
    wheelDistance -= notches * WheelNotchDistance;
}

void ScrollView::Update()
{
    const float seconds = Time::Delta();
    // Guards the division below; a drag made meanwhile stays in draggedThisFrame for the next
    // frame that has a length.
    if (seconds <= 0)
        return;
    // The second test catches a drag that ended before this frame's update, whose last distance
    // still counts towards the flick.
    if (isDragging || draggedThisFrame != 0) {
        // Averaged over the last frames, so that a flick is as fast as the hand was and a hand at rest leaves no glide.
        velocity = std::midpoint(velocity, std::exchange(draggedThisFrame, 0) / seconds);
    } else if (std::abs(velocity) >= SlowestGlide) {
        velocity *= std::pow(GlideLeftAfterOneSecond, seconds);
        MoveBy(velocity * seconds);
    } else if (wheelDistance != 0) {
        // Truncation lets the rest reach exactly 0. At 1/60 s a distance of 180 leaves 142 and
        // moves 38. The rest is stored before MoveBy runs, so that a bound can still clear it.
        const float left = std::trunc(wheelDistance * std::pow(WheelLeftAfterOneSecond, seconds));
        MoveBy(std::exchange(wheelDistance, left) - left);
    }
}

// The content may have shrunk under the position.
void ScrollView::Arrange()
{
    MoveBy(0);
    if (thumb)
        PlaceThumb();
}

float ScrollView::MaxPosition() const
{
    return std::max(content->size.y - Owner().size.y, 0.0f);
}

void ScrollView::MoveBy(float distance)
{
    const float wanted = Position() + distance;
    content->position.y = isBounded ? std::clamp(wanted, 0.0f, MaxPosition()) : wanted;
    // An unclamped position equals `wanted` exactly, so a difference means that an end was hit.
    if (Position() != wanted)
        StopMovement();
}

void ScrollView::PlaceThumb()
{
    thumb->SetActive(MaxPosition() > 0);
    if (!thumb->IsActive())
        return;
    const Vec2 track = thumb->Parent()->size;
    const float length = std::max(track.y * Owner().size.y / content->size.y, ShortestThumb);
    // An unbounded view can lie outside the range, hence the clamp.
    const float share = std::clamp(Position() / MaxPosition(), 0.0f, 1.0f);
    thumb->Place({0, share * (track.y - length), track.x, length});
}

} // namespace engine
