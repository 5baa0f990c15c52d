#include "runtime/picture.h"

#include "runtime/canvas.h"

namespace whisk {

void Picture::paint(Canvas& canvas) const {
    const Point scale{canvas.rasterScale().x * fitting_.xx, canvas.rasterScale().y * fitting_.yy};
    const Raster& raster = store_.raster(drawing_, scale);
    canvas.drawImage(raster.image, fitting_.apply(raster.place));
}

}  // namespace whisk
