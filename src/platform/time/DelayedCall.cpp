/*
 * Counts frame time up to the delay and makes the call, several times in one step if several
 * delays fit.
 */
#include "platform/time/DelayedCall.h"

#include <algorithm>

namespace platform {

DelayedCall::DelayedCall(Callback<> call, double delay) : _call(std::move(call)), _delay(delay > 0 ? delay : 0) {}

void DelayedCall::advanceTime(double seconds) {
    if (!_call)
        return destroy();
    // Subtracting a delay of 0 would never end the loop below.
    if (!takesTime())
        return fire();
    _elapsed += seconds;
    // With a delay of 0.5, a repeating call fires twice in a step of 1.2, with 0.7 and then 0.2
    // left over.
    while (!destroyed() && _elapsed >= _delay - EPSILON) {
        _elapsed -= _delay;
        _leftOver = std::max(_elapsed, 0.0);
        fire();
    }
    _leftOver = 0;
}

void DelayedCall::complete() {
    _repeatCount = 1;
    fire();
}

void DelayedCall::fire() {
    // A copy, since `tearDown` clears `_call`.
    const Callback<> call = _call;
    if (_repeatCount > 0 && --_repeatCount == 0)
        destroy();
    call();
}

} // namespace platform
