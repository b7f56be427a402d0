/*
 * Hands callbacks to a clock: `gpuDelayCall` returns the handle of its call, while `delayedCall`
 * returns nothing to cancel with.
 */
#include "fw/tools/time/DelayedCall.h"

#include "platform/time/Clocks.h"

namespace fw {

Ref<DelayedCall> gpuDelayCall(Callback<> call, double delay) {
    return displayClock().delayCall(std::move(call), delay);
}

void delayedCall(double delay, Callback<> callback, bool useFrames) {
    Clock& clock = useFrames ? TweenClock::frames() : TweenClock::seconds();
    clock.delayCall(std::move(callback), delay);
}

} // namespace fw
