/*
 * Draws a picture from the store's raster of its drawing, using the same scale and place to tell
 * what it hides.
 */
#include "runtime/picture.h"

#include "runtime/artwork/raster.h"
#include "runtime/canvas.h"

namespace whisk {

void Picture::paint(Canvas& canvas) const {
    // At raster scale 2, a fitting of 0.5 asks for 1.
    const Raster& raster = store_.raster(*drawing_, fitted(canvas.rasterScale()));
    canvas.drawImage(raster.image, fitting_.apply(raster.place), raster.ink);
}

bool Picture::hides(const Canvas& canvas, const Rect& area) const {
    const Raster& raster = store_.raster(*drawing_, fitted(canvas.rasterScale()));
    return canvas.hides(raster.image, fitting_.apply(raster.place), raster.ink, area);
}

void Picture::prepare(Point rasterScale, bool urgent) const {
    store_.prepare(*drawing_, fitted(rasterScale), urgent);
}

}  // namespace whisk
