#include "platform/time/Loop.h"

#include "platform/NeverDestroyed.h"
#include "platform/ProcessState.h"
#include "platform/time/Clocks.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace platform {
namespace {

/// Most answers on loopback are there within a few turns; only a longer wait is worth a sleep.
constexpr int TURNS_BEFORE_SLEEPING = 20;
constexpr std::chrono::microseconds NAP{200};

/// What the network keeps for the whole run: it polls from the first transfer on, and each transfer counts itself.
struct Lasting {
    Signal<> pollers;
    int inFlight = 0;
};

/// What the game gives the loop to do.
struct Work {
    std::vector<Callback<>> posted;
    Signal<double> enterFrame;
};

Lasting& lasting() {
    static NeverDestroyed<Lasting> instance;
    return *instance;
}

Work& work() {
    static ProcessWide<Work> instance;
    return *instance;
}

/// What other threads hand back, behind a lock of its own.
struct HandedBack {
    std::mutex lock;
    std::vector<std::function<void()>> calls;
    std::function<void()> wake;
    /// Read without the lock, so that a turn with nothing handed back costs no locking.
    std::atomic<bool> any = false;
};

HandedBack& handedBack() {
    static NeverDestroyed<HandedBack> instance;
    return *instance;
}

void runHandedBack() {
    HandedBack& back = handedBack();
    if (!back.any)
        return;
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock locked(back.lock);
        calls = std::exchange(back.calls, {});
        back.any = false;
    }
    for (const auto& call : calls)
        call();
}

/// Apart from the rest, which a signal handler must not touch.
std::atomic<bool> stopping = false;
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

Loop::Busy::Busy() {
    ++lasting().inFlight;
}

Loop::Busy::~Busy() {
    --lasting().inFlight;
}

void Loop::post(Callback<> call) {
    work().posted.push_back(std::move(call));
}

void Loop::postFromAnyThread(std::function<void()> call) {
    HandedBack& back = handedBack();
    std::function<void()> wake;
    {
        const std::scoped_lock locked(back.lock);
        back.calls.push_back(std::move(call));
        back.any = true;
        wake = back.wake;
    }
    if (wake)
        wake();
}

void Loop::setWaker(std::function<void()> wake) {
    const std::scoped_lock locked(handedBack().lock);
    handedBack().wake = std::move(wake);
}

Signal<>& Loop::pollers() {
    return lasting().pollers;
}

Signal<double>& Loop::enterFrame() {
    return work().enterFrame;
}

void Loop::poll() {
    std::vector<Callback<>> posted = std::exchange(work().posted, {});
    for (auto call = posted.begin(); call != posted.end(); ++call) {
        if (stopRequested()) {
            work().posted.insert(work().posted.begin(), std::make_move_iterator(call),
                                 std::make_move_iterator(posted.end()));
            return;
        }
        std::exchange(*call, nullptr)();
    }
    if (stopRequested())
        return;
    runHandedBack();
    pollers().dispatch();
    Timer::fireDue();
}

void Loop::requestStop() {
    stopping = true;
}

bool Loop::stopRequested() {
    return stopping;
}

void Loop::clearStopRequest() {
    stopping = false;
}

bool Loop::busy() {
    return lasting().inFlight > 0 || !work().posted.empty();
}

bool Loop::callsWaiting() {
    return !work().posted.empty() || handedBack().any;
}

bool Loop::settle(double patience) {
    const double deadline = WallClock::realUptime() + patience;
    poll();
    for (int turns = 0; busy(); ++turns) {
        if (WallClock::realUptime() > deadline)
            return false;
        if (turns >= TURNS_BEFORE_SLEEPING && work().posted.empty())
            std::this_thread::sleep_for(NAP);
        poll();
    }
    return true;
}

void Loop::frame(double seconds) {
    WallClock::advance(seconds);
    advanceClocks(seconds);
    enterFrame().dispatch(seconds);
}

void Loop::runFor(double seconds) {
    if (!WallClock::simulated())
        WallClock::simulate(WallClock::nowMs());
    settle();
    for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames) {
        frame();
        settle();
    }
}

} // namespace platform
