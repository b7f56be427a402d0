/*
 * Keeps a fractional count of uses that refills with uptime, worked out on demand rather than by a
 * timer.
 */
#include "server/duel/Allowance.h"

#include "platform/time/WallClock.h"

#include <algorithm>
#include <utility>

namespace server {

using platform::WallClock;

Allowance::Allowance(double atOnce, double secondsEach)
    : _atOnce(atOnce), _secondsEach(secondsEach), _left(atOnce), _countedAt(WallClock::uptime()) {}

bool Allowance::take() {
    const double now = WallClock::uptime();
    const double earned = (now - std::exchange(_countedAt, now)) / _secondsEach;
    // Refused calls keep what they earned: at 2 seconds each, an empty allowance asked after 1
    // second holds 0.5.
    _left = std::min(_atOnce, _left + earned);
    if (_left < 1)
        return false;
    --_left;
    return true;
}

bool Allowance::full() const {
    return _left + (WallClock::uptime() - _countedAt) / _secondsEach >= _atOnce;
}

} // namespace server
