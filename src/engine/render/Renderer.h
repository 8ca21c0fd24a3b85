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
    /// Draws from now on into these pixels, of the canvas's proportions and 0x00RRGGBB, such as a window's: all of them
    /// at the next draw.
    void DrawInto(Surface pixels);
    /// Returns the boxes of whole pixels that were painted anew, which do not overlap; none when the frame is as it
    /// was.
    std::vector<Rect> Draw(const Node& root);
    /// As the other, of what the scene wanted drawn when it was collected.
    std::vector<Rect> Draw(std::vector<DrawItem> items);

    /// What the scene wants drawn, to be drawn later: it holds on to its texts.
    static std::vector<DrawItem> Collect(const Node& root);
    /// Renders the pictures that drawing `items` needs, so that drawing them is quick. It may run on another thread,
    /// while nothing else uses this renderer.
    void PreparePictures(const std::vector<DrawItem>& items);

    /// 32 bits a pixel, 0x00RRGGBB.
    cairo_surface_t* Frame() const { return frame.get(); }
    void WritePng(const std::string& path) const;
    /// Hands the frame over; the renderer has to be resized before it draws again.
    Surface TakeFrame();

private:
    struct RenderedText
    {
        Color color;
        Surface surface;
    };

    /// Of a picture that is copied pixel for pixel: where it paints, and the frame's pixel at its corner.
    struct Placed
    {
        const PictureAreas* areas;
        Vec2 corner;
    };

    Rect PixelBounds(const DrawItem& item);
    std::optional<Placed> Placement(const DrawItem& item);
    Vec2 PictureSize(const DrawItem& item) const;
    /// Takes from `uncovered` what the item paints wholly opaque, whatever lies beneath.
    void Cover(cairo_region_t* uncovered, const DrawItem& item);
    /// The boxes of the frame that `items` paint otherwise than what was drawn last.
    cairo_region_t* Changes(const std::vector<DrawItem>& items);
    void Paint(cairo_t* painter, const DrawItem& item, const Shape& shape);
    void Paint(cairo_t* painter, const DrawItem& item, const Sprite& sprite);
    void Paint(cairo_t* painter, const DrawItem& item, const std::shared_ptr<const TextBlock>& text);

    Surface frame;
    Rect frameArea;
    Transform canvasToFrame;
    bool isBlank = true;
    std::vector<DrawItem> drawn;
    std::vector<DrawItem> spare; ///< Empty, with the memory of the list drawn before.
    PictureCache pictures;
    std::map<std::weak_ptr<const TextBlock>, RenderedText, std::owner_less<>> texts;
};

/// Writes 32-bit pixels to a PNG without alpha, in place of whatever is at `path`, and removes what writes to it that
/// were cut short have left (`RemoveStaleTemporaries`). Throws when it cannot.
void WritePng(cairo_surface_t* pixels, const std::string& path);

} // namespace engine
