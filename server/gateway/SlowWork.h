// Work too slow for a turn of the loop (a password's digest, a portrait scaled), sent to the worker threads: an
// address has at most one job running and a few waiting, and past that it is refused at once, so that one client
// cannot fill the workers while everybody else waits behind.
#pragma once

#include "platform/time/Workers.h"
#include "server/Prelude.h"

#include <deque>
#include <functional>
#include <map>

namespace server {

class SlowWork : public Object {
public:
    /// Besides the one running.
    static constexpr std::size_t WAITING_PER_ADDRESS = 2;

    /// Runs `work` on a worker thread, and `done` on the loop with its result. False, and nothing runs, when the
    /// address already has its fill. `work` holds plain data only.
    template <typename Result>
    bool offer(const std::string& address, std::function<Result()> work, Callback<Result> done) {
        return offerJob(address, [address, work = std::move(work), done = std::move(done)](SlowWork& self) {
            platform::Workers::run<Result>(work, self.callback([address, done](SlowWork& owner, const Result& result) {
                done(result);
                owner.finished(address);
            }));
        });
    }

private:
    struct Queue {
        bool running = false;
        std::deque<std::function<void(SlowWork&)>> waiting;
    };

    bool offerJob(const std::string& address, std::function<void(SlowWork&)> start);
    void finished(const std::string& address);

    std::map<std::string, Queue> _addresses;
};

} // namespace server
