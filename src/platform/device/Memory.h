// How the game asks the system for memory, and gives it back.
#pragma once

namespace platform {

/// From now on, blocks of a quarter of a megabyte or more (the pixels of pictures and textures) are each mapped on
/// their own and handed back to the system as soon as they are freed. Left to itself, the allocator takes the freeing
/// of such a block as a sign to keep ever larger ones in its heap, where a texture that goes leaves a hole that counts
/// as resident for the rest of the run.
void mapLargeBlocksApart();

/// Hands back to the system the free pages of the heap, such as those that a screen just destroyed has left. It
/// takes a few milliseconds, so it belongs to moments that already pause, like a change of screen.
void giveBackFreePages();

} // namespace platform
