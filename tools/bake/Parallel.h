// Spreads independent jobs over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `job` with each index below `count` and returns when all are done. A job must not throw.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bake
