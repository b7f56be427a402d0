#include "platform/device/Memory.h"

#include <malloc.h>

namespace platform {
namespace {

/// Far below the smallest atlas, far above the blocks that a frame allocates by the thousand.
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;

} // namespace

void mapLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

void giveBackFreePages() {
    malloc_trim(0);
}

} // namespace platform
