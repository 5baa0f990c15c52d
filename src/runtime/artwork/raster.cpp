/*
 * Renders SVG text into pixels with librsvg and Cairo, packs them with LZ4, and works through
 * queued jobs on background threads. A job added under the mutex wakes a worker, which takes it
 * from the shared queue and runs it with the mutex released. The threads start with the first job,
 * and a count of unfinished jobs tells whether work is left.
 */
#include "runtime/artwork/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <lz4.h>
#include <malloc.h>
#include <pthread.h>

#include <algorithm>

#include "runtime/artwork/error.h"
#include "runtime/drawing/cairo_surface.h"

namespace whisk {
namespace {

constexpr double longestSide = 8192;
/// A window can be dragged down to a sliver, and at such scales librsvg fails on some pictures.
constexpr double smallestScale = 1.0 / 16;
constexpr unsigned mostWorkers = 3;

struct GlibDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
    void operator()(GError* error) const { g_error_free(error); }
};

[[noreturn]] void raise(GError* error) {
    const std::unique_ptr<GError, GlibDeleter> owned(error);
    throw ArtworkError(owned ? owned->message : "the picture cannot be drawn");
}

}  // namespace

Raster rasterise(const std::string& svg, const Rect& box, Point scale) {
    // The upper limit is applied last and wins: a box 1000 units wide is drawn at no more than
    // 8.192 pixels to a unit.
    scale = {std::min(std::max(scale.x, smallestScale), longestSide / box.width),
             std::min(std::max(scale.y, smallestScale), longestSide / box.height)};
    // At scale 2 a box from -10.3 to 10.3 covers pixels -21 to 21, so `place` runs from -10.5 to
    // 10.5, slightly beyond the box.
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
    // Without a handle the rendering is skipped, so `error` is not passed on when it is already
    // set.
    if (!handle || rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) == FALSE) {
        raise(error);
    }
    return raster;
}

PackedRaster::PackedRaster(const Raster& raster)
    : width_(raster.image.width),
      height_(raster.image.height),
      place_(raster.place),
      ink_(inkOf(raster.image)) {
    // LZ4 counts in int, and even 8192 by 8192 pixels of four bytes stay far below its limit.
    const int size = int(raster.image.bytes());
    const int room = LZ4_compressBound(size);
    // Not cleared, so that the many pages that stay unused are never touched.
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const auto* pixels = reinterpret_cast<const char*>(raster.image.pixels.data());
    bytes_.assign(buffer.get(), LZ4_compress_default(pixels, buffer.get(), size, room));
}

Raster PackedRaster::unpacked() const {
    // A raw LZ4 block does not record its unpacked length, so the kept width and height give it.
    Raster raster{.image = Image::filled(width_, height_), .place = place_, .ink = ink_};
    LZ4_decompress_safe(bytes_.data(), reinterpret_cast<char*>(raster.image.pixels.data()),
                        int(bytes_.size()), int(raster.image.bytes()));
    return raster;
}

void RasterWorkers::add(const std::shared_ptr<RasterJob>& job, bool urgent) {
    const std::lock_guard lock(mutex_);
    queue_.insert(urgent ? queue_.begin() : queue_.end(), {job, urgent});
    ++unfinished_;
    if (threads_.empty()) {
        // One thread for up to two cores or an unknown number (0), two for three, three from four
        // up.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, mostWorkers + 1) - 1;
        std::generate_n(std::back_inserter(threads_), count,
                        [this] { return std::jthread([this](const std::stop_token& stop) { work(stop); }); });
    }
    wakeUp_.notify_one();
}

void RasterWorkers::work(const std::stop_token& stop) {
    // Otherwise a worker that is woken may take the core from the game's thread in the middle of a frame.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);

    std::unique_lock lock(mutex_);
    // On a stop the wait still returns true if jobs are queued, hence the second check; those jobs
    // are left undone.
    while (wakeUp_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Queued next = queue_.front();
        queue_.pop_front();
        const bool endsScene = queue_.empty() && !next.urgent;
        lock.unlock();
        // If the game's thread has taken the job already, `run` returns at once. What the work
        // throws ends up in the job's future, not in this thread.
        if (const auto job = next.job.lock()) {
            job->run();
        }
        if (endsScene) {
            // Reading a scene's SVG leaves megabytes of free heap behind.
            malloc_trim(0);
        }
        // Counted down last, so that `busy` holds through the run and the trimming.
        --unfinished_;
        lock.lock();
    }
}

}  // namespace whisk
