#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/render/Handles.h"

#include <list>
#include <optional>
#include <set>

namespace engine {

/// Where a rendered picture paints, in its pixels.
struct PictureAreas
{
    Rect ink;      ///< The smallest box outside which all are wholly transparent; empty when all are.
    Region inked;  ///< Boxes that hold all that are not wholly transparent, and not many more.
    Region opaque; ///< Boxes of pixels that are all wholly opaque.
};

/// Renders pictures at the pixel size at which they are shown, and keeps those used last.
class PictureCache
{
public:
    explicit PictureCache(std::string assetDirectory) : assetDirectory(std::move(assetDirectory)) {}

    /// Valid until the next call. A picture that cannot be read is logged once and gives null.
    cairo_surface_t* Get(const Sprite& sprite, int width, int height, Color tint);
    /// Renders a picture that `Get` will soon be asked for, and says nothing of one that cannot be read: `Get` will.
    /// A PNG is left to `Get`.
    void Prepare(const Sprite& sprite, int width, int height, Color tint);
    /// Where the picture paints; null while it is not rendered at that size. Valid until the next call.
    const PictureAreas* Areas(const Sprite& sprite, int width, int height, Color tint);
    /// Forgets everything, and from now on keeps up to so many pixels.
    void Reset(std::size_t pixelBudget);

private:
    struct Entry
    {
        std::string key;
        int width;
        int height;
        Color tint;
        Surface surface;
        std::optional<PictureAreas> areas; ///< Found when first asked for.
    };

    /// Throws when the picture cannot be read.
    cairo_surface_t* Render(const std::string& key, const Sprite& sprite, int width, int height, Color tint);
    std::list<Entry>::iterator Lookup(const std::string& key, int width, int height, Color tint);
    void Trim();

    std::string assetDirectory;
    std::size_t budget = 0;
    std::list<Entry> entries; ///< The one used last comes first.
    std::set<std::string> unreadable;
};

/// Hands over the pixels of a PNG that was just written from them: the next rendering of that file takes them instead
/// of reading it back. Only the last offer is kept.
void OfferPicture(const std::string& path, Surface pixels);

/// Renders one picture of the assets. Throws an error that names the file when it cannot.
Surface RenderPicture(const std::string& assetDirectory, const Sprite& sprite, int width, int height);

} // namespace engine
