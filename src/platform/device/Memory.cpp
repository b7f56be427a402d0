#include "platform/device/Memory.h"

#include <malloc.h>

namespace platform {
namespace {

/// Far below the smallest atlas, far above the blocks that a frame allocates by the thousand.
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
/// Free room that the heap keeps at its top rather than hand back at once. The graphics driver frees and takes again
/// a few hundred kilobytes there at each frame, and giving them back each time costs a system call and then a fault on
/// every page. Whatever is left over goes back at the next change of screen.
constexpr int KEPT_TOP_BYTES = 4 * 1024 * 1024;

} // namespace

void mapLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);
}

void giveBackFreePages() {
    malloc_trim(0);
}

} // namespace platform
