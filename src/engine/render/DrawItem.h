#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"

#include <memory>
#include <variant>

namespace engine {

class TextBlock;

/// One thing to paint. Equal items paint the same pixels, which is how the renderer finds what has changed.
struct DrawItem
{
    std::variant<Shape, Sprite, std::shared_ptr<const TextBlock>> content;
    Vec2 size;
    Color color;
    Transform toCanvas;
    Rect clip; ///< On the canvas.

    bool operator==(const DrawItem&) const = default;
};

} // namespace engine
