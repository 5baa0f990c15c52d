#include "app/memory.h"

#include <malloc.h>

namespace whisk {

void keepMemorySmall() {
    // Left alone, the threshold climbs to the size of a backdrop, and rasters then leave holes in the heap.
    constexpr int ownMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    // Without some slack, the renderer's layers would get fresh pages from the system at every frame.
    constexpr int slack = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, slack);
    // Each further heap would keep its own high-water mark.
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace whisk
