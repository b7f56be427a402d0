/*
 * Holds three clocks in one process-wide state and moves them once a frame: the frame clock by 1,
 * then the other two by the frame's seconds, the display clock only while it runs. A tween of 30
 * lasts 30 frames on the frame clock.
 */
#include "platform/time/Clocks.h"

#include "platform/ProcessState.h"

namespace platform {
namespace {

struct Clocks {
    Ref<Clock> display = make<Clock>();
    Ref<Clock> seconds = make<Clock>();
    Ref<Clock> frames = make<Clock>();
    bool displayRunning = true;
};

Clocks& clocks() {
    static ProcessWide<Clocks> instance;
    return *instance;
}

} // namespace

Clock& displayClock() {
    return *clocks().display;
}

void setDisplayClockRunning(bool running) {
    clocks().displayRunning = running;
}

Tween& tween(AnyObject target, double seconds) {
    return displayClock().tween(target, seconds);
}

Clock& TweenClock::seconds() {
    return *clocks().seconds;
}

Clock& TweenClock::frames() {
    return *clocks().frames;
}

void TweenClock::pauseAll() {
    seconds().pauseAll();
    frames().pauseAll();
}

void TweenClock::resumeAll() {
    seconds().resumeAll();
    frames().resumeAll();
}

void TweenClock::completeAll() {
    frames().completeAll();
    seconds().completeAll();
}

void advanceClocks(double seconds) {
    TweenClock::frames().advanceTime(1);
    TweenClock::seconds().advanceTime(seconds);
    // Read after the other clocks have run, so their callbacks can still stop or start the display
    // for this frame.
    if (clocks().displayRunning)
        displayClock().advanceTime(seconds);
}

} // namespace platform
