/*
 * Turns a fast repeating timer into slower ticks by adding up the uptime that has really passed
 * between its calls.
 */
#include "fw/tools/time/Timekeeper.h"

#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

#include <cmath>

namespace fw {
namespace {

constexpr double REGULATOR_SECONDS = 0.05;

std::int64_t uptimeMs() {
    return std::llround(WallClock::uptime() * 1000);
}

} // namespace

void Timekeeper::setUp() {
    EventDispatcher::setUp();
    _regulatorCache = uptimeMs();
    Timer::every(REGULATOR_SECONDS, callback(&Timekeeper::regulate));
}

void Timekeeper::setValue(double ms) {
    // The new value is stored before the event goes out, so a listener that calls `getValue` sees
    // it.
    if (std::exchange(_time, ms) != ms)
        dispatchEvent(TimekeeperEvent::CHANGE, ms);
}

void Timekeeper::setRealTimeValue() {
    _time = static_cast<double>(WallClock::nowMs());
}

void Timekeeper::setRealTimeTick() {
    _tickDuration = _tickFrequency = ONE_SECOND;
}

void Timekeeper::regulate() {
    const std::int64_t now = uptimeMs();
    _regulatorAcc += now - std::exchange(_regulatorCache, now);
    if (_regulatorAcc <= _tickFrequency)
        return;
    // Only one tick's worth is taken off and the rest is carried over: with a frequency of 1000,
    // 3200 ms gathered in a stall leave 2200 for the next calls.
    _regulatorAcc -= _tickFrequency;
    if (_isTicking)
        setValue(_time + _tickDuration);
}

} // namespace fw
