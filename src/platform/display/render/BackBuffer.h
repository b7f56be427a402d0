// Whether the window keeps its picture from one swap to the next. When it does, a frame only needs to copy what
// changed; a bobbing button then costs a few thousand pixels a frame instead of the whole window.
#pragma once

namespace platform {

/// Asks the current context's surface to keep its pixels across swaps, and tells whether it will. False whenever that
/// cannot be known, so that the caller copies the whole picture each time.
bool keepBackBuffer();

} // namespace platform
