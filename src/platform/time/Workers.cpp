/*
 * Runs jobs on a small pool of threads and brings what follows each back to the loop. A job is
 * split under one id: the work goes into a queue guarded by a mutex, while the follow-up stays in
 * a map that needs no lock, being used on the loop's thread alone. A worker posts just the id, and
 * finish looks up what to call.
 */
#include "platform/time/Workers.h"

#include "platform/NeverDestroyed.h"
#include "platform/time/Loop.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace {

/// What the worker threads share. They wait for work until they are stopped, which joins them.
class Pool {
public:
    // Joining happens outside the lock, because a worker must take it to see that it has to
    // return. The flag falls only after the last join; any earlier, a thread could miss it and
    // wait for ever.
    void stop() {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock locked(_lock);
            _stopping = true;
            _queue.clear();
            threads.swap(_threads);
        }
        _arrived.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        const std::scoped_lock locked(_lock);
        _stopping = false;
    }

    void push(std::uint64_t id, std::function<void()> work) {
        {
            const std::scoped_lock locked(_lock);
            if (_threads.empty()) {
                for (int index = 0; index < Workers::THREADS; ++index)
                    _threads.emplace_back(&Pool::serve, this);
            }
            _queue.emplace_back(id, std::move(work));
        }
        _arrived.notify_one();
    }

private:
    void serve() {
        while (true) {
            std::pair<std::uint64_t, std::function<void()>> job;
            {
                std::unique_lock locked(_lock);
                _arrived.wait(locked, [this] { return _stopping || !_queue.empty(); });
                if (_stopping)
                    return;
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            job.second();
            // Destroys the work and what it captured here on the worker, before the loop hears of
            // the job.
            job.second = nullptr;
            Loop::postFromAnyThread([id = job.first] { finish(id); });
        }
    }

    static void finish(std::uint64_t id);

    std::mutex _lock;
    std::condition_variable _arrived;
    std::deque<std::pair<std::uint64_t, std::function<void()>>> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

/// What waits on the loop's side for a job: the loop's own thread alone touches it.
struct Waiting {
    std::function<void()> then;
    std::unique_ptr<Loop::Busy> busy = std::make_unique<Loop::Busy>();
};

struct Jobs {
    Pool pool;
    std::map<std::uint64_t, Waiting> waiting;
    std::uint64_t lastId = 0;
};

Jobs& jobs() {
    static NeverDestroyed<Jobs> instance;
    return *instance;
}

// After a stop the map is empty, so a finish that was posted just before it finds nothing and
// calls nothing back.
void Pool::finish(std::uint64_t id) {
    const auto found = jobs().waiting.find(id);
    if (found == jobs().waiting.end())
        return;
    // Taken out and erased first, which also ends the job's Busy, so that the follow-up may start
    // jobs or stop the pool without its own entry being destroyed under it.
    const std::function<void()> then = std::move(found->second.then);
    jobs().waiting.erase(found);
    then();
}

} // namespace

void Workers::start(std::function<void()> work, std::function<void()> then) {
    const std::uint64_t id = ++jobs().lastId;
    jobs().waiting.emplace(id, Waiting{std::move(then)});
    jobs().pool.push(id, std::move(work));
}

void Workers::stop() {
    jobs().pool.stop();
    jobs().waiting.clear();
}

} // namespace platform
