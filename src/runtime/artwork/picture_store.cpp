#include "runtime/artwork/picture_store.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

/// The rasters together may be this many times as large as the window.
constexpr std::size_t budgetInWindows = 6;
constexpr double longestSide = 8192;
constexpr double scaleSteps = 10000;

struct GlibDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
    void operator()(GError* error) const { g_error_free(error); }
};

[[noreturn]] void raise(GError* error) {
    const std::unique_ptr<GError, GlibDeleter> owned(error);
    throw ArtworkError(owned ? owned->message : "the picture cannot be drawn");
}

std::size_t bytesOf(const Raster& raster) {
    return raster.image.pixels.size() * sizeof(std::uint32_t);
}

}  // namespace

Raster rasterise(const std::string& svg, const Rect& box, Point scale) {
    scale = {std::min(scale.x, longestSide / box.width), std::min(scale.y, longestSide / box.height)};
    const PixelRect pixels = PixelRect::covering(Transform::of({}, scale).apply(box));
    if (pixels.toRect().empty()) {
        return {};
    }
    Raster raster{.image = Image::filled(pixels.width, pixels.height),
                  .place = Transform::of({}, {1 / scale.x, 1 / scale.y}).apply(pixels.toRect())};
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        raster.place.x, raster.place.y, raster.place.width, raster.place.height, svg);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, GlibDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    const RsvgRectangle viewport{0, 0, double(pixels.width), double(pixels.height)};
    const CairoContext cairo = contextOver(raster.image.view());
    if (!handle || rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) == FALSE) {
        raise(error);
    }
    return raster;
}

const PictureStore::Drawing& PictureStore::drawing(std::string_view name, const Parameters& parameters) {
    std::pair key{std::string(name), parameters};
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        Drawing drawing{key.first, parameters, sheets_.boxOf(name, parameters)};
        found = drawings_.emplace(std::move(key), std::move(drawing)).first;
    }
    return found->second;
}

const Raster& PictureStore::raster(const Drawing& drawing, Point scale) {
    const Key key{&drawing, std::lround(scale.x * scaleSteps), std::lround(scale.y * scaleSteps)};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        byAge_.splice(byAge_.end(), byAge_, found->second);
        byAge_.back().lastUse = frame_;
        return byAge_.back().raster;
    }
    try {
        const std::string svg = sheets_.compose(drawing.name, drawing.parameters);
        byAge_.push_back({key, rasterise(svg, drawing.box, scale), frame_});
    } catch (const ArtworkError& error) {
        throw ArtworkError(drawing.name + ": " + error.what());
    }
    entries_.emplace(key, std::prev(byAge_.end()));
    bytes_ += bytesOf(byAge_.back().raster);
    return byAge_.back().raster;
}

void PictureStore::endFrame(const PixelRect& window) {
    const std::size_t budget = budgetInWindows * sizeof(std::uint32_t) * window.width * window.height;
    while (bytes_ > budget && byAge_.front().lastUse != frame_) {
        bytes_ -= bytesOf(byAge_.front().raster);
        entries_.erase(byAge_.front().key);
        byAge_.pop_front();
    }
    ++frame_;
}

}  // namespace whisk
