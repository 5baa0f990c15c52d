// Turning SVG into pixels, on the game's thread or ahead of need on others.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/image.h"

namespace whisk {

/// A picture's pixels, and the part of the picture's own coordinates that they cover.
struct Raster {
    Image image;
    Rect place;
    Ink ink;  ///< not known until unpacked
};

/// Renders SVG content: the part `box` of it, at `scale` pixels to a unit, with the origin on a whole pixel.
Raster rasterise(const std::string& svg, const Rect& box, Point scale);

/// A raster put by for later. Flat colours pack to a tenth or so, and unpack in a fraction of the time that
/// rendering takes.
class PackedRaster {
public:
    explicit PackedRaster(const Raster& raster);

    Raster unpacked() const;

private:
    int width_;
    int height_;
    Rect place_;
    Ink ink_;
    std::string bytes_;
};

/// A raster that is made once, by whichever thread gets to it first.
class RasterJob {
public:
    explicit RasterJob(std::function<PackedRaster()> work)
        : task_(std::move(work)), result_(task_.get_future()) {}

    void run() {
        if (!taken_.exchange(true)) {
            task_();
        }
    }

    /// Waits if another thread is at it. What the work raised is raised here.
    const PackedRaster& result() {
        run();
        return result_.get();
    }

private:
    std::packaged_task<PackedRaster()> task_;
    std::shared_future<PackedRaster> result_;
    std::atomic<bool> taken_ = false;
};

/// The only threads besides the game's that the runtime has. They see nothing but the sheets and their jobs.
class RasterWorkers {
public:
    /// Urgent jobs go first. A job that nobody else holds any more is skipped.
    void add(const std::shared_ptr<RasterJob>& job, bool urgent);
    /// Whether any job is waiting or under way.
    bool busy() const { return unfinished_ > 0; }

private:
    struct Queued {
        std::weak_ptr<RasterJob> job;
        bool urgent;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<Queued> queue_;
    std::atomic<int> unfinished_ = 0;
    std::vector<std::jthread> threads_;  ///< started with the first job; last, so that they end first
};

}  // namespace whisk
