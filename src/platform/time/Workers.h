// Threads for work that is too slow for one turn of the loop, such as working out a password's digest or scaling a
// picture. The work runs elsewhere and touches nothing of the loop's; its result comes back to the loop on a later
// turn, and the loop counts as busy meanwhile, so that simulated time waits for it.
#pragma once

#include "platform/events/Callback.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Workers {
public:
    /// Shared by all, first come first served.
    static constexpr int THREADS = 2;

    /// Lets the jobs under way finish and drops those that wait, then joins the threads: once it returns nothing runs
    /// elsewhere, as a process must be before it exits, and nothing is called back. A later job starts them anew.
    static void stop();

    /// `work` holds plain data only (no object, no callback): it is run, and dropped, on a worker thread. `done` is
    /// called on the loop with its result, unless its owner has gone by then.
    /// A `work` that throws calls nothing back.
    template <typename Result>
    static void run(std::function<Result()> work, Callback<Result> done) {
        auto result = std::make_shared<std::optional<Result>>();
        start(
            [work = std::move(work), result] {
                try {
                    *result = work();
                } catch (const std::exception&) {
                    result->reset();
                }
            },
            [done = std::move(done), result] {
                if (*result)
                    done(std::move(**result));
            });
    }

private:
    /// `work` on a worker thread, and then `then` on the loop.
    static void start(std::function<void()> work, std::function<void()> then);
};

} // namespace platform
