/*
 * Flattens the node tree into a list of items in painting order, compares it with the list of the
 * frame before and repaints only what differs. `Draw` first goes from the top item down to find
 * where each can still be seen, then from the bottom up to paint: pictures that merely move are
 * laid in by pixman, everything else by cairo, both into the same pixels. `Resize` or `DrawInto`
 * must supply a frame before the first `Draw` and again after `TakeFrame`. A change of width drops
 * the cached pictures and texts, as they are rendered at the frame's scale.
 */
#include "engine/render/Renderer.h"

#include "engine/Node.h"
#include "engine/TemporaryFiles.h"
#include "engine/render/TextBlock.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <numbers>
#include <pixman.h>
#include <span>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

/// Pictures are kept up to the pixels of so many frames.
constexpr std::size_t CachedFrames = 12;
/// A picture that swells by no more than this is stretched instead of rendered again.
constexpr float LargestStretch = 1.25f;

// Goes depth first, a node's own graphics before its children, so later items lie over earlier
// ones. Opacity multiplies on the way down: 0.5 within 0.5 gives 0.25. A node that is inactive,
// destroyed or wholly transparent takes its whole subtree with it.
void Collect(const Node& node, const Transform& parentToCanvas, Rect clip, float opacity, std::vector<DrawItem>& items)
{
    opacity *= Color::Unit(node.opacity);
    if (!node.IsActive() || node.IsDestroyed() || opacity <= 0)
        return;
    const Transform toCanvas = parentToCanvas * node.ToParent();
    // Zero, subnormal, infinite and NaN are all turned away. cairo cannot work with a transform
    // that has no inverse, and the children would inherit it.
    if (!std::isnormal(toCanvas.Determinant()))
        return;
    const Rect visible = toCanvas.Bounds(node.Area()).Intersection(clip);

    for (const auto& component : node.Components()) {
        const Graphic* graphic = component->AsGraphic();
        if (!graphic || !graphic->enabled || graphic->GetColor().a <= 0 || visible.IsEmpty())
            continue;
        const Color color = graphic->GetColor();
        DrawItem item{{}, node.size, color.WithAlpha(color.a * opacity), toCanvas, clip};
        if (graphic->Describe(item))
            items.push_back(std::move(item));
    }
    // An empty `visible` skips the node's graphics but not its children, which may lie outside it.
    // When a turned node clips, the children are cut to the upright box around it.
    for (const auto& child : node.Children())
        Collect(*child, toCanvas, node.clipsChildren ? visible : clip, opacity, items);
}

Rect Snapped(const Rect& box)
{
    // Rounds the edges and not the size, so boxes that share an edge still meet. From 0.4 with a
    // width of 1.2, the right edge 1.6 goes to 2 and the width becomes 2.
    const Vec2 corner{std::round(box.x), std::round(box.y)};
    return {corner.x, corner.y, std::round(box.Right()) - corner.x, std::round(box.Bottom()) - corner.y};
}

bool OnlyMoves(const Transform& map)
{
    return map.xx == 1 && map.yy == 1 && map.xy == 0 && map.yx == 0;
}

int WholePixels(float length)
{
    // At least one, so that nothing thin vanishes and no surface has a zero size: 0.3 gives 1, and
    // 2.5 gives 3.
    return std::max(static_cast<int>(std::lround(length)), 1);
}

void ClipTo(cairo_t* painter, const Rect& box)
{
    cairo_rectangle(painter, box.x, box.y, box.width, box.height);
    cairo_clip(painter);
}

/// The box is on whole pixels.
cairo_rectangle_int_t ToPixels(const Rect& box)
{
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

/// A copy of the region, moved by whole pixels.
Region Moved(const cairo_region_t* region, Vec2 by)
{
    Region moved(cairo_region_copy(region));
    cairo_region_translate(moved.get(), static_cast<int>(by.x), static_cast<int>(by.y));
    return moved;
}

void ClipTo(cairo_t* painter, const cairo_region_t* region)
{
    // All boxes go into one path before the clip; clipping to them one by one would leave only
    // what they have in common.
    for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(region, i, &box);
        cairo_rectangle(painter, box.x, box.y, box.width, box.height);
    }
    cairo_clip(painter);
}

void Apply(cairo_t* painter, const Transform& map)
{
    const cairo_matrix_t matrix{map.xx, map.yx, map.xy, map.yy, map.x0, map.y0};
    cairo_transform(painter, &matrix);
}

void TraceRoundedBox(cairo_t* painter, const Rect& box, float cornerRadius)
{
    constexpr double Quarter = std::numbers::pi / 2;
    // Held to half the shorter side so that the arcs do not cross: a box of 40 by 20 with a radius
    // of 15 gets 10.
    const float radius = std::min({cornerRadius, box.width / 2, box.height / 2});
    if (radius <= 0)
        return cairo_rectangle(painter, box.x, box.y, box.width, box.height);
    const Rect centres = box.Inset(radius, radius);
    // Without this a line would join the box to one traced before it, as when a border traces two.
    cairo_new_sub_path(painter);
    cairo_arc(painter, centres.Right(), centres.Bottom(), radius, 0, Quarter);
    cairo_arc(painter, centres.x, centres.Bottom(), radius, Quarter, 2 * Quarter);
    cairo_arc(painter, centres.x, centres.y, radius, 2 * Quarter, 3 * Quarter);
    cairo_arc(painter, centres.Right(), centres.y, radius, 3 * Quarter, 4 * Quarter);
    cairo_close_path(painter);
}

using PixelImage = Owned<pixman_image_t, pixman_image_unref>;

PixelImage ImageOf(cairo_surface_t* surface, pixman_format_code_t format)
{
    // Copies nothing: the image looks into the surface's own pixels, so the surface must outlive
    // it.
    return PixelImage(pixman_image_create_bits(format, cairo_image_surface_get_width(surface),
                                               cairo_image_surface_get_height(surface),
                                               reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                               cairo_image_surface_get_stride(surface)));
}

/// Lays rendered pixels with their corner at `corner` over the frame, inside `region` only: pixel for pixel through the
/// clip, without the cost of a path. Where they are wholly opaque, `opaque` on the frame, they are merely copied.
void Composite(pixman_image_t* frame, cairo_surface_t* pixels, Vec2 corner, float opacity, cairo_region_t* region,
               const cairo_region_t* opaque)
{
    cairo_surface_flush(pixels);
    const PixelImage source = ImageOf(pixels, PIXMAN_a8r8g8b8);
    const auto alpha = static_cast<std::uint16_t>(std::lround(opacity * 0xffff));
    const pixman_color_t tint{0, 0, 0, alpha};
    const PixelImage mask(opacity < 1 ? pixman_image_create_solid_fill(&tint) : nullptr);
    const auto lay = [&](pixman_op_t operation, const cairo_region_t* boxes) {
        for (int i = 0; i < cairo_region_num_rectangles(boxes); ++i) {
            cairo_rectangle_int_t box;
            cairo_region_get_rectangle(boxes, i, &box);
            // The box is in frame pixels and the source starts at `corner`: a box at x 110 with
            // its corner at 100 reads from column 10.
            pixman_image_composite32(operation, source.get(), mask.get(), frame, box.x - static_cast<int>(corner.x),
                                     box.y - static_cast<int>(corner.y), 0, 0, box.x, box.y, box.width, box.height);
        }
    };
    // Only at full opacity can opaque pixels replace the frame. They are taken out of `region`,
    // which the caller thus gets back changed, and the rest is blended.
    if (!mask) {
        const Region copied(cairo_region_copy(region));
        cairo_region_intersect(copied.get(), opaque);
        cairo_region_subtract(region, copied.get());
        lay(PIXMAN_OP_SRC, copied.get());
    }
    lay(PIXMAN_OP_OVER, region);
}

/// Copies rendered pixels over `box` of an item: pixel for pixel, and so sharp and fast, where the item only moves.
void Copy(cairo_t* painter, cairo_surface_t* pixels, const Rect& box, const DrawItem& item,
          const Transform& canvasToFrame)
{
    const Transform toFrame = canvasToFrame * item.toCanvas * Transform::Translation({box.x, box.y});
    if (OnlyMoves(item.toCanvas)) {
        // Halves go up even below zero, where std::round would turn -2.5 into -3, so the steps of
        // a moving item stay even across zero.
        cairo_set_source_surface(painter, pixels, std::floor(toFrame.x0 + 0.5f), std::floor(toFrame.y0 + 0.5f));
    } else {
        Apply(painter, toFrame * Transform::Scaling({box.width / cairo_image_surface_get_width(pixels),
                                                     box.height / cairo_image_surface_get_height(pixels)}));
        cairo_set_source_surface(painter, pixels, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    }
    cairo_paint_with_alpha(painter, item.color.a);
}

} // namespace

void Renderer::Resize(int width)
{
    if (frame && width == frameArea.width)
        return;
    DrawInto(MakeSurface(width, WholePixels(Canvas.height * (width / Canvas.width)), CAIRO_FORMAT_RGB24));
}

void Renderer::DrawInto(Surface pixels)
{
    const int width = cairo_image_surface_get_width(pixels.get());
    if (width != frameArea.width) {
        const float scale = width / Canvas.width;
        canvasToFrame = Transform::Scaling({scale, scale});
        pictures.Reset(CachedFrames * width * WholePixels(Canvas.height * scale));
        // Texts are kept without their scale, so those of another width would be taken for
        // fitting.
        texts.clear();
    }
    frame = std::move(pixels);
    frameArea = {0, 0, static_cast<float>(width), static_cast<float>(cairo_image_surface_get_height(frame.get()))};
    // The new pixels do not hold what `drawn` describes, so the next `Draw` paints all of them.
    isBlank = true;
}

std::vector<Rect> Renderer::Draw(const Node& root)
{
    // The list of the frame before is filled anew, so that a frame seldom allocates more than its items' own.
    std::vector<DrawItem> items = std::move(spare);
    engine::Collect(root, {}, Canvas, 1, items);
    return Draw(std::move(items));
}

std::vector<DrawItem> Renderer::Collect(const Node& root)
{
    std::vector<DrawItem> items;
    engine::Collect(root, {}, Canvas, 1, items);
    return items;
}

void Renderer::PreparePictures(const std::vector<DrawItem>& items)
{
    for (const DrawItem& item : items)
        if (const auto* sprite = std::get_if<Sprite>(&item.content)) {
            // Size and tint must be worked out just as for `Get`, or the prepared picture is not
            // found. Alpha is left out, as it is applied when the picture is laid down, and so a
            // fade needs one rendering.
            const Vec2 pixels = PictureSize(item);
            pictures.Prepare(*sprite, WholePixels(pixels.x), WholePixels(pixels.y), item.color.WithAlpha(1));
        }
}

std::vector<Rect> Renderer::Draw(std::vector<DrawItem> items)
{
    const cairo_rectangle_int_t whole = ToPixels(frameArea);
    // `Changes` compares with `drawn`, so it must run before the lists are swapped below.
    const Region changed(std::exchange(isBlank, false) ? cairo_region_create_rectangle(&whole) : Changes(items));
    spare = std::exchange(drawn, std::move(items));
    spare.clear();
    if (cairo_region_is_empty(changed.get()))
        return {};

    // From the top down: where each item can still be seen, once what opaque items over it cover is taken away. An
    // item that nothing of the change shows is not painted at all. Pictures are then copied box by box where they have
    // pixels to show, and other items, whose paths are laid down faster at once, over the changes around all of
    // themselves that is still uncovered.
    const Region uncovered(cairo_region_copy(changed.get()));
    std::vector<Region> shown(drawn.size());
    for (std::size_t i = drawn.size(); i-- > 0;) {
        const cairo_rectangle_int_t bounds = ToPixels(PixelBounds(drawn[i]));
        if (bounds.width <= 0 || bounds.height <= 0 ||
            cairo_region_contains_rectangle(uncovered.get(), &bounds) == CAIRO_REGION_OVERLAP_OUT)
            continue;
        shown[i].reset(cairo_region_copy(uncovered.get()));
        cairo_region_intersect_rectangle(shown[i].get(), &bounds);
        if (std::holds_alternative<Sprite>(drawn[i].content)) {
            if (const std::optional<Placed> placed = Placement(drawn[i]))
                cairo_region_intersect(shown[i].get(), Moved(placed->areas->inked.get(), placed->corner).get());
        } else {
            // Takes the changes within the box around what is visible, which may include places
            // that opaque items above hide. Those items come later and paint over it there.
            cairo_rectangle_int_t extents;
            cairo_region_get_extents(shown[i].get(), &extents);
            shown[i].reset(cairo_region_copy(changed.get()));
            cairo_region_intersect_rectangle(shown[i].get(), &extents);
        }
        // Comes last, or the item would hide itself.
        Cover(uncovered.get(), drawn[i]);
    }

    const Painter painter(cairo_create(frame.get()));
    const PixelImage pixels = ImageOf(frame.get(), PIXMAN_x8r8g8b8);
    // Where no opaque item was certain, the ground is laid in black, the source a new cairo
    // painter starts with.
    if (!cairo_region_is_empty(uncovered.get())) {
        cairo_save(painter.get());
        ClipTo(painter.get(), uncovered.get());
        cairo_paint(painter.get());
        cairo_restore(painter.get());
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!shown[i])
            continue;
        const DrawItem& item = drawn[i];
        // Asked again, because items painted since may have rendered this picture or pushed it out
        // of the cache. Without a placement it goes through `Paint`, which renders it if need be.
        if (const std::optional<Placed> placed = Placement(item)) {
            // pixman knows nothing of cairo's clip, so the item's own is taken into the region.
            const cairo_rectangle_int_t clip = ToPixels(Snapped(canvasToFrame.Bounds(item.clip)));
            cairo_region_intersect_rectangle(shown[i].get(), &clip);
            const Vec2 pixelSize = PictureSize(item);
            if (cairo_surface_t* picture = pictures.Get(std::get<Sprite>(item.content), WholePixels(pixelSize.x),
                                                        WholePixels(pixelSize.y), item.color.WithAlpha(1)))
                Composite(pixels.get(), picture, placed->corner, item.color.a, shown[i].get(),
                          Moved(placed->areas->opaque.get(), placed->corner).get());
            continue;
        }
        cairo_save(painter.get());
        ClipTo(painter.get(), shown[i].get());
        ClipTo(painter.get(), Snapped(canvasToFrame.Bounds(item.clip)));
        std::visit([&](const auto& content) { Paint(painter.get(), item, content); }, item.content);
        cairo_restore(painter.get());
    }
    cairo_surface_mark_dirty(frame.get());
    // The map keeps no text alive. Those on show are held by `drawn`, so only renderings of
    // vanished texts go.
    std::erase_if(texts, [](const auto& entry) { return entry.first.expired(); });
    std::vector<Rect> boxes(cairo_region_num_rectangles(changed.get()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(changed.get(), static_cast<int>(i), &box);
        boxes[i] = {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                    static_cast<float>(box.height)};
    }
    return boxes;
}

Rect Renderer::PixelBounds(const DrawItem& item)
{
    const auto* text = std::get_if<std::shared_ptr<const TextBlock>>(&item.content);
    const Rect box = text ? (*text)->InkBounds() : Rect{0, 0, item.size.x, item.size.y};
    const Rect visible = item.toCanvas.Bounds(box).Intersection(item.clip);
    if (visible.IsEmpty())
        return {};
    // Snapping and smoothing reach a little past the exact edge.
    const Rect bounds = Snapped(canvasToFrame.Bounds(visible)).Inset(-2, -2);
    // A picture copied pixel for pixel paints nothing where its pixels are wholly transparent, as in the sky above a
    // row of hills.
    const std::optional<Placed> placed = Placement(item);
    if (!placed)
        return bounds;
    const Rect& ink = placed->areas->ink;
    // Corner and ink are whole numbers of pixels, so `ToPixels` loses nothing. A picture that is
    // not in the cache has kept the full bounds above, which err on the large side.
    return Rect{ink.x + placed->corner.x, ink.y + placed->corner.y, ink.width, ink.height}.Intersection(bounds);
}

std::optional<Renderer::Placed> Renderer::Placement(const DrawItem& item)
{
    const auto* sprite = std::get_if<Sprite>(&item.content);
    if (!sprite || !OnlyMoves(item.toCanvas))
        return std::nullopt;
    const Vec2 pixels = PictureSize(item);
    const PictureAreas* areas =
        pictures.Areas(*sprite, WholePixels(pixels.x), WholePixels(pixels.y), item.color.WithAlpha(1));
    if (!areas)
        return std::nullopt;
    const Transform toFrame = canvasToFrame * item.toCanvas;
    // Must round as `Copy` does, or a picture would jump by a pixel between the two ways of
    // painting.
    return Placed{areas, {std::floor(toFrame.x0 + 0.5f), std::floor(toFrame.y0 + 0.5f)}};
}

// Only what is certain: an upright shape inside its rounded corners and border, or the opaque parts of a picture that
// is copied pixel for pixel.
void Renderer::Cover(cairo_region_t* uncovered, const DrawItem& item)
{
    if (item.color.a < 1 || !OnlyMoves(item.toCanvas))
        return;
    const Transform toFrame = canvasToFrame * item.toCanvas;
    const Rect clip = Snapped(canvasToFrame.Bounds(item.clip));
    const auto cover = [&](const Rect& box) {
        if (const Rect covered = box.Intersection(clip); !covered.IsEmpty()) {
            const cairo_rectangle_int_t pixels = ToPixels(covered);
            cairo_region_subtract_rectangle(uncovered, &pixels);
        }
    };
    if (const auto* shape = std::get_if<Shape>(&item.content)) {
        // Must be snapped just as in `Paint`, or pixels would count as covered that are not
        // painted.
        const Rect box = Snapped(toFrame.Bounds({0, 0, item.size.x, item.size.y}));
        // The box lies on whole pixels, so its straight edges cover theirs wholly.
        const float border = shape->borderWidth > 0 ? WholePixels(shape->borderWidth * toFrame.xx) : 0;
        const float corner = std::ceil(std::max(shape->cornerRadius, 0.0f) * toFrame.xx);
        // Two boxes form a cross that leaves out the four corners. With 100 by 60, a border of 2
        // and a corner of 10 they measure 76 by 56 and 96 by 36.
        cover(box.Inset(border + corner, border));
        cover(box.Inset(border, border + corner));
    } else if (const std::optional<Placed> placed = Placement(item)) {
        const Region opaque = Moved(placed->areas->opaque.get(), placed->corner);
        const cairo_rectangle_int_t pixels = ToPixels(clip);
        cairo_region_intersect_rectangle(opaque.get(), &pixels);
        cairo_region_subtract(uncovered, opaque.get());
    }
}

// Items are paired from both ends, so that one which comes or goes leaves those after it unchanged.
cairo_region_t* Renderer::Changes(const std::vector<DrawItem>& items)
{
    std::span<const DrawItem> before = drawn;
    std::span<const DrawItem> after = items;
    // With A B C D before and A X B C D after, the common end B C D is dropped, A matches A, and
    // only X remains.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    std::vector<cairo_rectangle_int_t> boxes;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i])
            continue;
        // Both places matter: where the item was must be cleared of it, and where it is now must
        // show it.
        for (const auto& list : {before, after})
            if (i < list.size())
                if (const Rect box = PixelBounds(list[i]).Intersection(frameArea); !box.IsEmpty())
                    boxes.push_back(ToPixels(box));
    }
    return cairo_region_create_rectangles(boxes.data(), static_cast<int>(boxes.size()));
}

void Renderer::Paint(cairo_t* painter, const DrawItem& item, const Shape& shape)
{
    const Transform toFrame = canvasToFrame * item.toCanvas;
    Rect box{0, 0, item.size.x, item.size.y};
    float radius = shape.cornerRadius;
    float border = shape.borderWidth;
    // An item that only moves is worked out in frame pixels, where its edges can be snapped; any
    // other is drawn in its own units through the painter's transform.
    if (OnlyMoves(item.toCanvas)) {
        box = Snapped(toFrame.Bounds(box));
        radius *= toFrame.xx;
        border = border > 0 ? WholePixels(border * toFrame.xx) : 0;
    } else {
        Apply(painter, toFrame);
    }

    // The fill ends under the middle of the border, so that it does not shine through the border's smoothed edge.
    TraceRoundedBox(painter, box.Inset(std::floor(border / 2), std::floor(border / 2)), radius - border / 2);
    UseColor(painter, item.color);
    cairo_fill(painter);
    if (border > 0) {
        TraceRoundedBox(painter, box, radius);
        TraceRoundedBox(painter, box.Inset(border, border), radius - border);
        // Both outlines run the same way, so the default rule would fill the inside as well; this
        // one fills just the ring between them. `Draw` restores the rule afterwards.
        cairo_set_fill_rule(painter, CAIRO_FILL_RULE_EVEN_ODD);
        UseColor(painter, shape.borderColor.WithAlpha(shape.borderColor.a * item.color.a));
        cairo_fill(painter);
    }
}

Vec2 Renderer::PictureSize(const DrawItem& item) const
{
    // The root of the determinant is the enlargement of lengths: 2 in both directions gives 4 and
    // then 2, while a mere turn gives 1 and a mirror image loses its sign.
    const float enlargement = std::sqrt(std::abs(item.toCanvas.Determinant()));
    // Larger pictures are rendered at whole steps, so growing does not render anew on every frame:
    // 1.2 stays at 1, 1.3 goes to 2, and the 0.01 keeps 2.005 at 2 instead of 3.
    return item.size * canvasToFrame.xx * (enlargement > LargestStretch ? std::ceil(enlargement - 0.01f) : 1);
}

void Renderer::Paint(cairo_t* painter, const DrawItem& item, const Sprite& sprite)
{
    const Vec2 pixels = PictureSize(item);
    // Reached for pictures that are turned, scaled or not yet rendered. One that cannot be read
    // gives null and paints nothing.
    if (auto* picture = pictures.Get(sprite, WholePixels(pixels.x), WholePixels(pixels.y), item.color.WithAlpha(1)))
        Copy(painter, picture, {0, 0, item.size.x, item.size.y}, item, canvasToFrame);
}

void Renderer::Paint(cairo_t* painter, const DrawItem& item, const std::shared_ptr<const TextBlock>& text)
{
    // A text that is far too long is cut at the size of the canvas.
    const Rect ink = text->InkBounds().Intersection(Canvas.Inset(-Canvas.width, -Canvas.height));
    const Color color = item.color.WithAlpha(1);
    RenderedText& rendered = texts[text];
    // A new text has just been given an empty entry. Opacity is not part of the comparison, so a
    // fade copies the same pixels with another alpha.
    if (!rendered.surface || rendered.color != color) {
        const float scale = canvasToFrame.xx;
        rendered = {color, MakeSurface(WholePixels(ink.width * scale), WholePixels(ink.height * scale))};
        const Painter textPainter(cairo_create(rendered.surface.get()));
        Apply(textPainter.get(), canvasToFrame * Transform::Translation({-ink.x, -ink.y}));
        text->Paint(textPainter.get(), color);
    }
    Copy(painter, rendered.surface.get(), ink, item, canvasToFrame);
}

void Renderer::WritePng(const std::string& path) const
{
    engine::WritePng(frame.get(), path);
}

Surface Renderer::TakeFrame()
{
    drawn.clear();
    isBlank = true;
    // Moving leaves `frame` null, so `Resize` makes a new one even at the same width.
    return std::move(frame);
}

// A new file of its own is written and then renamed into place, so that whatever stands at the path, a link above all,
// is replaced and never written through, and nobody ever sees half a picture. What a kill in the middle left goes
// first.
void WritePng(cairo_surface_t* pixels, const std::string& path)
{
    RemoveStaleTemporaries(path);
    // mkostemp writes the real name into this string, which the rename and the removal below then
    // use.
    std::string temporary = TemporaryPattern(path);
    struct Output
    {
        int descriptor;
        int error = 0;
    } output{mkostemp(temporary.data(), O_CLOEXEC)};
    if (output.descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path);

    const auto writeAll = [](void* closure, const unsigned char* bytes, unsigned int count) {
        Output& into = *static_cast<Output*>(closure);
        while (count > 0) {
            const ssize_t written = write(into.descriptor, bytes, count);
            if (written < 0 && errno == EINTR)
                continue;
            // Nothing written counts as an I/O error, as trying on could go round for ever.
            if (written <= 0) {
                into.error = written < 0 ? errno : EIO;
                return CAIRO_STATUS_WRITE_ERROR;
            }
            // A write may take only part: of 8192 bytes with 4096 written, the rest follows in the
            // next round.
            bytes += written;
            count -= static_cast<unsigned int>(written);
        }
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(pixels, writeAll, &output);
    // Closing can report a write that failed late; an earlier error is kept, as it came first.
    if (close(output.descriptor) != 0 && !output.error)
        output.error = errno;
    if (!status && !output.error && std::rename(temporary.c_str(), path.c_str()) != 0)
        output.error = errno;
    if (!status && !output.error)
        return;
    // The error number was saved before, so this call cannot disturb it.
    unlink(temporary.c_str());
    if (output.error)
        throw std::system_error(output.error, std::generic_category(), "Cannot write " + path);
    throw std::runtime_error("Cannot write " + path + ": " + cairo_status_to_string(status));
}

} // namespace engine
