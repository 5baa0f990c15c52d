#pragma once

namespace whisk {

/// Tunes the allocator so that the memory of dropped pictures goes back to the system. Call it before any
/// thread starts.
void keepMemorySmall();

}  // namespace whisk
