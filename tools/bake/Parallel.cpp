/*
 * Worker threads draw the next index from a shared counter until none is left, so a long job holds
 * up only its own thread.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next = 0;
    // Declared after the counter and so destroyed before it: the destructors join the threads
    // while the counter still lives, and that is what makes the function wait.
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        });
    }
}

} // namespace bake
