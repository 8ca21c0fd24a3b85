/*
 * Turns sprites into pixels: a name that starts with a slash is the path of a PNG, other names are
 * SVG files of the asset directory. Finished pictures sit in one list, the last used first, and
 * are told apart by key, size and tint. `Get` answers from the list or renders, puts the result in
 * front and trims the tail, while `Areas` merely measures what is already there. A single slot,
 * shared by the whole process and without a lock, hands the pixels of a freshly written PNG from
 * `OfferPicture` to the next rendering.
 */
#include "engine/render/PictureCache.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <librsvg/rsvg.h>
#include <vector>

namespace engine {
namespace {

bool IsPng(const Sprite& sprite)
{
    return sprite.starts_with('/');
}

/// Unlike the assets, a PNG may be written anew under the same name.
std::string KeyOf(const Sprite& sprite)
{
    if (!IsPng(sprite))
        return sprite;
    // With an error code nothing is thrown for a missing file: it gets the earliest time there is,
    // and so a steady key. Once the file is written the key changes, and a PNG noted as unreadable
    // is tried again.
    std::error_code ignored;
    return sprite + std::to_string(std::filesystem::last_write_time(sprite, ignored).time_since_epoch().count());
}

struct OfferedPicture
{
    std::string key;
    Surface pixels;
};

OfferedPicture& Offered()
{
    static OfferedPicture offered;
    return offered;
}

void PaintPng(cairo_t* painter, const std::string& path, int width, int height)
{
    OfferedPicture& offered = Offered();
    // The key holds the time of writing, so pixels offered for an older state of the file do not
    // match and the file is read. A match empties the slot, as the pixels can be handed over just
    // once.
    const Surface png(offered.pixels && offered.key == KeyOf(path)
                          ? std::exchange(offered, {}).pixels
                          : Surface(cairo_image_surface_create_from_png(path.c_str())));
    if (const cairo_status_t status = cairo_surface_status(png.get()))
        throw std::runtime_error("Cannot read the picture " + path + ": " + cairo_status_to_string(status));
    // cairo ties a source to the transform in force when it is set, so the scale comes first. A
    // PNG 800 wide shown at 400 is scaled by 0.5.
    cairo_scale(painter, static_cast<double>(width) / cairo_image_surface_get_width(png.get()),
                static_cast<double>(height) / cairo_image_surface_get_height(png.get()));
    cairo_set_source_surface(painter, png.get(), 0, 0);
    cairo_paint(painter);
}

void PaintSvg(cairo_t* painter, const std::string& assetDirectory, const Sprite& sprite, int width, int height)
{
    const std::string path = assetDirectory + "/" + sprite + ".svg";
    GError* error = nullptr;
    const auto check = [&](bool succeeded) {
        // Takes the error away and frees it on either way out, which leaves `error` null as GLib
        // demands before the next call.
        const Owned<GError, g_error_free> failure(std::exchange(error, nullptr));
        if (!succeeded)
            throw std::runtime_error("Cannot read the picture " + path + ": " +
                                     (failure ? failure->message : "no size"));
    };

    const Unref<GFile> file(g_file_new_for_path(path.c_str()));
    const Unref<GFileInputStream> stream(g_file_read(file.get(), nullptr, &error));
    check(stream != nullptr);
    // A picture reaches only files beside or below its base, and every picture needs the cast's.
    const Unref<GFile> base(g_file_new_for_path((assetDirectory + "/picture.svg").c_str()));
    const Unref<RsvgHandle> svg(rsvg_handle_new_from_stream_sync(G_INPUT_STREAM(stream.get()), base.get(),
                                                                 RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    check(svg != nullptr);

    RsvgRectangle viewport{};
    // Fails without a GError when the document states no absolute size, hence the words "no size";
    // the test for positive sizes also guards the divisions below.
    check(rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height) &&
          viewport.width > 0 && viewport.height > 0);
    cairo_scale(painter, width / viewport.width, height / viewport.height);
    check(rsvg_handle_render_document(svg.get(), painter, &viewport, &error));
}

void Multiply(cairo_surface_t* surface, Color tint)
{
    cairo_surface_flush(surface);
    auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Walks the pixels without regard to the stride, which holds because cairo's rows of 32-bit
    // pixels have no padding.
    const auto* end = pixel + cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    for (; pixel != end; ++pixel) {
        // Keeps alpha and truncates the rest: a red of 200 tinted by 0.5 becomes 100. Colors are
        // already multiplied by alpha, so a factor of up to 1 keeps them within it.
        const auto channel = [&](int shift, float by) { return std::uint32_t((*pixel >> shift & 255) * by) << shift; };
        *pixel = channel(24, 1) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
    }
    cairo_surface_mark_dirty(surface);
}

/// Rows are taken together in bands of this height, and their columns in runs.
constexpr int BandHeight = 16;
/// Transparent columns between inked ones are painted with them up to this many, as each box costs a little.
constexpr int LongestInkGap = 16;
/// Shorter opaque runs are not worth the boxes they would add.
constexpr int ShortestOpaqueRun = 8;

cairo_rectangle_int_t Run(int left, int right, int top, int bottom)
{
    return {left, top, right - left, bottom - top};
}

/// The smallest box outside which all pixels are wholly transparent, found pixel by pixel; empty when all are.
Rect InkBox(cairo_surface_t* surface)
{
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        // Colors are multiplied by their alpha, so a wholly transparent pixel is 0.
        const auto first = std::find_if(row, row + width, [](std::uint32_t pixel) { return pixel != 0; });
        if (first == row + width)
            continue;
        // Searching backwards, `base()` gives the place just past the last inked pixel: ink in
        // columns 2 and 3 yields left 2 and right 4.
        const auto last = std::find_if(std::reverse_iterator(row + width), std::reverse_iterator(first),
                                       [](std::uint32_t pixel) { return pixel != 0; });
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last.base() - row));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0)
        return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

// Folds the rows of each band into two flags per column, then joins neighbouring columns into
// boxes as high as the band. `inked` may take in transparent pixels at the cost of time, but
// `opaque` must hold none, since the renderer leaves out what lies beneath it.
PictureAreas AreasOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<cairo_rectangle_int_t> inked;
    std::vector<cairo_rectangle_int_t> opaque;
    std::vector<bool> hasInk(width);
    std::vector<bool> isOpaque(width);
    for (int top = 0; top < height; top += BandHeight) {
        const int bottom = std::min(top + BandHeight, height);
        hasInk.assign(width, false);
        isOpaque.assign(width, true);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                // Colors are multiplied by their alpha, so a wholly transparent pixel is 0.
                hasInk[x] = hasInk[x] || row[x] != 0;
                isOpaque[x] = isOpaque[x] && row[x] >> 24 == 255;
            }
        }
        for (int x = 0; x < width;) {
            const int left = static_cast<int>(std::find(hasInk.begin() + x, hasInk.end(), true) - hasInk.begin());
            if (left == width)
                break;
            int right = left + 1;
            // Each inked column found moves `right` and with it the reach of the search. Ink in
            // columns 0 and 17 has 16 empty ones between and makes one box; ink in 0 and 18 makes
            // two.
            for (int next = right; next < width && next - right <= LongestInkGap; ++next)
                if (hasInk[next])
                    right = next + 1;
            inked.push_back(Run(left, right, top, bottom));
            x = right;
        }
        for (int x = 0; x < width;) {
            const int left = static_cast<int>(std::find(isOpaque.begin() + x, isOpaque.end(), true) - isOpaque.begin());
            const int right =
                static_cast<int>(std::find(isOpaque.begin() + left, isOpaque.end(), false) - isOpaque.begin());
            if (right - left >= ShortestOpaqueRun)
                opaque.push_back(Run(left, right, top, bottom));
            // With no opaque column left both ends equal `width`, and `left + 1` ends the loop.
            x = std::max(right, left + 1);
        }
    }
    return {InkBox(surface), Region(cairo_region_create_rectangles(inked.data(), static_cast<int>(inked.size()))),
            Region(cairo_region_create_rectangles(opaque.data(), static_cast<int>(opaque.size())))};
}

} // namespace

// Call it after the file is written: the key takes the file's time, and one taken earlier would
// not match.
void OfferPicture(const std::string& path, Surface pixels)
{
    Offered() = {KeyOf(path), std::move(pixels)};
}

Surface RenderPicture(const std::string& assetDirectory, const Sprite& sprite, int width, int height)
{
    Surface surface = MakeSurface(width, height);
    const Painter painter(cairo_create(surface.get()));
    if (IsPng(sprite))
        PaintPng(painter.get(), sprite, width, height);
    else
        PaintSvg(painter.get(), assetDirectory, sprite, width, height);
    return surface;
}

std::list<PictureCache::Entry>::iterator PictureCache::Lookup(const std::string& key, int width, int height, Color tint)
{
    return std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.width == width && entry.height == height && entry.tint == tint && entry.key == key;
    });
}

const PictureAreas* PictureCache::Areas(const Sprite& sprite, int width, int height, Color tint)
{
    const auto found = Lookup(KeyOf(sprite), width, height, tint);
    if (found == entries.end())
        return nullptr;
    if (!found->areas)
        found->areas = AreasOf(found->surface.get());
    return &*found->areas;
}

void PictureCache::Prepare(const Sprite& sprite, int width, int height, Color tint)
{
    // A PNG may be one just written, whose pixels wait for the thread that draws the frames.
    if (IsPng(sprite))
        return;
    const std::string key = KeyOf(sprite);
    if (Lookup(key, width, height, tint) == entries.end() && !unreadable.contains(key))
        try {
            Render(key, sprite, width, height, tint);
        } catch (const std::runtime_error&) {
        }
}

cairo_surface_t* PictureCache::Get(const Sprite& sprite, int width, int height, Color tint)
{
    const std::string key = KeyOf(sprite);
    const auto found = Lookup(key, width, height, tint);
    if (found != entries.end()) {
        // Splicing moves the node itself, so `found`, its surface and its areas stay valid.
        entries.splice(entries.begin(), entries, found);
        return found->surface.get();
    }
    if (unreadable.contains(key))
        return nullptr;
    try {
        return Render(key, sprite, width, height, tint);
    } catch (const std::runtime_error& failure) {
        // Remembered so that later requests neither open the file nor log it again.
        unreadable.insert(key);
        Log::Error(failure.what());
        return nullptr;
    }
}

cairo_surface_t* PictureCache::Render(const std::string& key, const Sprite& sprite, int width, int height, Color tint)
{
    // The picture is rendered before the list changes, so a throw leaves the list as it was.
    entries.push_front({key, width, height, tint, RenderPicture(assetDirectory, sprite, width, height), {}});
    if (tint != White)
        Multiply(entries.front().surface.get(), tint);
    Trim();
    return entries.front().surface.get();
}

void PictureCache::Reset(std::size_t pixelBudget)
{
    entries.clear();
    budget = pixelBudget;
}

void PictureCache::Trim()
{
    std::size_t pixels = 0;
    // Needs a list that is not empty. The front entry is neither counted nor dropped, so the
    // surface just rendered survives even a budget of 0. With a budget of 100 and sizes 60, 50, 40
    // and 30 the sums run 50, 90, 120, and the last entry goes.
    const auto firstBeyond = std::find_if(std::next(entries.begin()), entries.end(), [&](const Entry& entry) {
        pixels += static_cast<std::size_t>(entry.width) * entry.height;
        return pixels > budget;
    });
    entries.erase(firstBeyond, entries.end());
}

} // namespace engine
