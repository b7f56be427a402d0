#include "tools/flood/Background.h"

#include "platform/time/WallClock.h"

namespace flood {

void Background::start(int threads, double seconds, const std::function<void()>& work) {
    _end = platform::WallClock::realUptime() + seconds;
    for (int thread = 0; thread < threads; ++thread)
        _threads.emplace_back(work);
}

bool Background::running() const {
    return !_stopping && platform::WallClock::realUptime() < _end;
}

void Background::stop() {
    _stopping = true;
    for (std::thread& thread : _threads) {
        if (thread.joinable())
            thread.join();
    }
}

} // namespace flood
