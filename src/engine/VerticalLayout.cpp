/*
 * Places the active rows downwards at their own sizes, then fits the object's height to them if
 * asked.
 */
#include "engine/VerticalLayout.h"

#include "engine/Node.h"

namespace engine {

void VerticalLayout::Arrange()
{
    Node& column = Owner();
    float top = 0;
    for (const auto& row : column.Children()) {
        if (!row->IsActive())
            continue;
        row->Place({row->Box().x, top, row->size.x, row->size.y});
        top += row->size.y + spacing;
    }
    if (!fitsHeight)
        return;
    // Drops the gap after the last row; without rows the height is 0.
    const float height = std::max(top - spacing, 0.0f);
    column.position.y -= (height - column.size.y) * (1 - column.pivot.y);
    column.size.y = height;
}

} // namespace engine
