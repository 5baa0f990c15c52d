// Cairo's handles, owned, and Cairo at work on pixels that belong to somebody else.
#pragma once

#include <cairo.h>

#include <memory>

#include "runtime/geometry.h"
#include "runtime/image.h"

namespace whisk {

struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// The pixels must outlive the surface.
inline CairoSurface surfaceOver(const PixelView& view, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(view.pixels),
                                                            format, view.width, view.height, view.stride));
}

/// Only to be read from.
inline CairoSurface surfaceOver(const Image& image) {
    return surfaceOver(const_cast<Image&>(image).view());
}

inline CairoContext contextOver(const PixelView& view, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return CairoContext(cairo_create(surfaceOver(view, format).get()));
}

inline cairo_matrix_t toCairo(const Transform& t) {
    return {t.xx, t.yx, t.xy, t.yy, t.dx, t.dy};
}

/// Restores a context's state when it goes out of scope.
class SavedState {
public:
    explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(cairo_); }

private:
    cairo_t* cairo_;
};

}  // namespace whisk
