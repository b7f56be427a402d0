// Calls made later. Values for the callee are bound to the callback: `callback(&Board::flip, cell)`.
#pragma once

#include "fw/Prelude.h"
#include "platform/time/DelayedCall.h"

namespace fw {

/// Calls after `delay` seconds of the display clock. The handle's `destroy()` cancels the call, as does a purge of the
/// clock; `setRepeatCount(0)` makes it repeat without end.
Ref<DelayedCall> gpuDelayCall(Callback<> call, double delay);

/// Calls after `delay` seconds, or frames, of the tween clock, which a purge of the display clock leaves alone.
void delayedCall(double delay, Callback<> callback, bool useFrames = false);

} // namespace fw
