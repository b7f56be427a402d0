#pragma once

#include "platform/time/Clock.h"

namespace platform {

/// The clock of everything on screen. It stands still while the display is stopped.
Clock& displayClock();
void setDisplayClockRunning(bool running);

/// A tween on the display clock.
Tween& tween(AnyObject target, double seconds);

/// The clocks that run on whatever the display does: one in seconds, and one whose unit is the frame.
struct TweenClock {
    static Clock& seconds();
    static Clock& frames();

    static void pauseAll();
    static void resumeAll();
    static void completeAll();
};

/// Moves the three clocks on by one frame. The loop calls it.
void advanceClocks(double seconds);

} // namespace platform
