/*
 * Stores the value at once but places the fill and handle, either of which may be null, only in
 * Arrange.
 */
#include "engine/Slider.h"

#include "engine/Color.h"
#include "engine/Node.h"

namespace engine {

void Slider::SetValue(float newValue)
{
    value = Color::Unit(newValue);
}

void Slider::Arrange()
{
    const float reach = value * Owner().size.x;
    if (fill)
        fill->Place({0, fill->Box().y, reach, fill->size.y});
    if (handle)
        handle->Place({reach - handle->size.x / 2, handle->Box().y, handle->size.x, handle->size.y});
}

} // namespace engine
