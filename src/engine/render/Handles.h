/*
 * Wraps cairo and GObject pointers in std::unique_ptr, so that each is released by its library's
 * own function, and adds two small helpers for drawing.
 */
#pragma once

#include "engine/Color.h"

#include <cairo.h>
#include <glib-object.h>
#include <memory>

namespace engine {

template <auto Free>
struct Freeing
{
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library and frees it with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;
using Region = Owned<cairo_region_t, cairo_region_destroy>;
template <class T>
using Unref = Owned<T, g_object_unref>;

// cairo does not return null here: a surface that cannot be made comes back in an error state.
inline Surface MakeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32)
{
    return Surface(cairo_image_surface_create(format, width, height));
}

inline void UseColor(cairo_t* painter, Color color)
{
    cairo_set_source_rgba(painter, color.r, color.g, color.b, color.a);
}

} // namespace engine
