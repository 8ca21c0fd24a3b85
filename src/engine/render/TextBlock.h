#pragma once

#include "engine/Text.h"
#include "engine/render/Handles.h"

#include <pango/pango.h>
#include <string>
#include <vector>

namespace engine {

/// A text laid out in a box. It is measured in canvas units, so its lines break alike in a window of any size.
class TextBlock
{
public:
    TextBlock(std::string text, const TextStyle& style, Vec2 box);

    bool Shows(const std::string& otherText, const TextStyle& otherStyle, Vec2 otherBox) const;
    Vec2 Extent() const { return extent; }
    /// The size of its characters, after any shrinking.
    float Size() const { return size; }
    bool Overflows() const;
    bool LacksGlyphs() const;
    /// The characters of each line as laid out, a blank at which a line breaks kept at its end.
    std::vector<std::string> Lines() const;

    /// Holds all that `Paint` paints, in the box's coordinates.
    Rect InkBounds() const;
    void Paint(cairo_t* painter, Color color) const;

private:
    void SetSize(float newSize);
    void Balance();
    Vec2 Origin() const;
    void ForEachLine(cairo_t* painter, void (*paint)(cairo_t*, PangoLayoutLine*)) const;

    std::string text;
    TextStyle style;
    Vec2 box;
    Unref<PangoLayout> layout;
    const char* families = nullptr;
    float size = 0;
    Vec2 extent;
};

} // namespace engine
