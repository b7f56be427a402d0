// Work on threads of its own, until it is stopped or its time is up: what each flood runs on, so that the measuring
// side's loop never waits for it.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace flood {

class Background {
public:
    Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background() { stop(); }

    /// Runs `work` on `threads` threads at once; it is to return once `running()` turns false, `seconds` from now at
    /// the latest.
    void start(int threads, double seconds, const std::function<void()>& work);
    bool running() const;
    /// Waits for every thread to return. Called twice, it does nothing more.
    void stop();

private:
    std::atomic<bool> _stopping = false;
    double _end = 0;
    std::vector<std::thread> _threads;
};

} // namespace flood
