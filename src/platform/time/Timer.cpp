/*
 * Keeps the waiting timers in a process-wide list and fires the due ones when `fireDue` is called.
 * These are gathered first and fired from a list of their own, so their calls may start or stop
 * timers; new ones wait for the next round.
 */
#include "platform/time/Timer.h"

#include "platform/ProcessState.h"
#include "platform/time/WallClock.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr double EPSILON = 1e-6;

/// The timers that wait. Those still waiting when the process state is restored are stopped, which lets go of what
/// their calls keep alive.
struct Waiting {
    ~Waiting() {
        // Walks a copy, so the list may change while timers are destroyed.
        for (const Ref<Timer>& timer : std::vector(list))
            timer->destroy();
    }

    std::vector<Ref<Timer>> list;
};

std::vector<Ref<Timer>>& timers() {
    static ProcessWide<Waiting> waiting;
    return waiting->list;
}

} // namespace

Timer::Timer(double interval, Callback<> call, int count)
    : _call(std::move(call)), _interval(interval), _due(WallClock::uptime() + interval), _callsLeft(count) {}

Ref<Timer> Timer::after(double seconds, Callback<> call) {
    return every(seconds, std::move(call), 1);
}

Ref<Timer> Timer::every(double seconds, Callback<> call, int count) {
    return timers().emplace_back(make<Timer>(seconds, std::move(call), count));
}

void Timer::fireDue() {
    const double now = WallClock::uptime();
    std::vector<Ref<Timer>> due;
    // A timer without a call is gathered whatever its time, so that it is destroyed and erased
    // below.
    for (const Ref<Timer>& timer : timers())
        if (timer->_due <= now + EPSILON || !timer->_call)
            due.push_back(timer);
    if (due.empty())
        return;
    std::ranges::stable_sort(due, {}, [](const Ref<Timer>& timer) { return timer->_due; });
    for (const Ref<Timer>& timer : due)
        timer->fire(now);
    std::erase_if(timers(), [](const Ref<Timer>& timer) { return timer->destroyed(); });
}

void Timer::fire(double now) {
    const Callback<> call = _call;
    // Set before the call, and in step with the old due time if the next one is still ahead: with
    // an interval of 1, due 5 becomes 6 at 5.2, but 9.3 at 8.3.
    _due = _due + _interval > now ? _due + _interval : now + _interval;
    if (!call || (_callsLeft > 0 && --_callsLeft == 0))
        destroy();
    call();
}

} // namespace platform
