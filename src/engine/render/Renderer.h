#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/PictureCache.h"

#include <map>
#include <vector>

namespace engine {

class Node;

/// Paints the scene into a frame of pixels, and from one frame to the next only where something has changed.
/// Pictures and texts are rendered once at the frame's resolution and then copied.
class Renderer
{
public:
    explicit Renderer(std::string assetDirectory) : pictures(std::move(assetDirectory)) {}

    /// The frame has the canvas's proportions.
    void Resize(int width);
    /// Returns the whole pixels that were painted anew; empty when the frame is as it was.
    Rect Draw(const Node& root);

    /// 32 bits a pixel, 0x00RRGGBB.
    cairo_surface_t* Frame() const { return frame.get(); }
    void WritePng(const std::string& path) const;

private:
    struct RenderedText
    {
        Color color;
        Surface surface;
    };

    Rect PixelBounds(const DrawItem& item) const;
    /// Takes from `uncovered` what the item paints wholly opaque, whatever lies beneath.
    void Cover(cairo_region_t* uncovered, const DrawItem& item);
    Rect Changes(const std::vector<DrawItem>& items) const;
    void Paint(cairo_t* painter, const DrawItem& item, const Shape& shape);
    void Paint(cairo_t* painter, const DrawItem& item, const Sprite& sprite);
    void Paint(cairo_t* painter, const DrawItem& item, const std::shared_ptr<const TextBlock>& text);

    Surface frame;
    Rect frameArea;
    Transform canvasToFrame;
    bool isBlank = true;
    std::vector<DrawItem> drawn;
    PictureCache pictures;
    std::map<std::weak_ptr<const TextBlock>, RenderedText, std::owner_less<>> texts;
};

} // namespace engine
