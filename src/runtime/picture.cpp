#include "runtime/picture.h"

#include "runtime/artwork/raster.h"
#include "runtime/canvas.h"

namespace whisk {

void Picture::paint(Canvas& canvas) const {
    const Raster& raster = store_.raster(*drawing_, fitted(canvas.rasterScale()));
    canvas.drawImage(raster.image, fitting_.apply(raster.place), raster.ink);
}

void Picture::prepare(Point rasterScale, bool urgent) const {
    store_.prepare(*drawing_, fitted(rasterScale), urgent);
}

}  // namespace whisk
