/*
 * Moves the game's time on in small ticks and feeds touches in between. Waiting, finding a target
 * and touching all rest on `waitUntil`, which ticks until its condition holds, the time is up or
 * the game exits. On a simulated clock a tick moves time itself and then lets requests and loads
 * finish; on a real one it is a turn of the runtime.
 */
#include "tools/play/Player.h"

#include "platform/device/Device.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "tools/play/Journal.h"
#include "tools/play/Script.h"
#include "tools/play/Target.h"

#include <algorithm>
#include <cmath>

namespace play {

using namespace platform;

namespace {

constexpr double FRAME = Loop::FRAME_SECONDS;
constexpr double TAP_SECONDS = 3 * FRAME;
constexpr double REST_SECONDS = 0.2;
constexpr double SKIPPING_FRAME = 1;

} // namespace

Player::Player(Runtime& runtime) : _runtime(runtime), _journal(make<Journal>()), _startTime(WallClock::uptime()) {}

double Player::elapsed() const {
    return WallClock::uptime() - _startTime;
}

void Player::settle() {
    if (WallClock::simulated() && !Loop::settle()) {
        throw StepFailure("a request or a load never finished");
    }
}

void Player::tick(double seconds) {
    if (!WallClock::simulated()) {
        _runtime.turn();
        return;
    }
    _sinceFrame += seconds;
    // At half the loop's rate every second tick runs a frame, and the others only advance the
    // clock. The half frame of slack absorbs rounding in the sum.
    if (_sinceFrame + FRAME / 2 >= 1 / Device::current().frameRate()) {
        _sinceFrame = 0;
        Loop::frame(seconds);
    } else {
        WallClock::advance(seconds);
    }
    settle();
}

bool Player::waitUntil(const std::function<bool()>& isDone, double seconds) {
    // Half a frame less, so that rounding adds no extra tick: a wait of 3 frames stops after the
    // third, at 3 against 2.5.
    const double deadline = elapsed() + seconds - FRAME / 2;
    settle();
    while (!isDone()) {
        if (elapsed() >= deadline || Device::current().exitCode()) {
            return false;
        }
        tick(FRAME);
    }
    return true;
}

void Player::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

void Player::skip(double seconds) {
    const double deadline = elapsed() + seconds;
    settle();
    // Skipping 2.5 seconds takes two ticks of a second, and the wait below plays the last half
    // second frame by frame.
    while (elapsed() + SKIPPING_FRAME <= deadline && !Device::current().exitCode()) {
        tick(SKIPPING_FRAME);
    }
    wait(deadline - elapsed());
}

Point Player::reach(const Target& target, double seconds) {
    std::optional<Point> spot;
    if (!waitUntil([&] { return (spot = target.touchPoint()).has_value(); }, seconds)) {
        throw StepFailure(target.whyUnreachable());
    }
    return *spot;
}

Point Player::locate(const Target& target, double seconds) {
    std::optional<Point> spot;
    if (!waitUntil([&] { return (spot = target.center()).has_value(); }, seconds)) {
        throw StepFailure(target.whyUnseen());
    }
    return *spot;
}

void Player::press(Point spot) {
    _finger = spot;
    Display::touches().press(spot);
    wait(TAP_SECONDS);
}

void Player::slideTo(Point spot, double seconds) {
    const Point from = _finger;
    // At least one step, so that a slide of no length in time still arrives.
    const double frames = std::max(1.0, std::round(seconds / FRAME));
    for (double frame = 1; frame <= frames; ++frame) {
        _finger = from + (spot - from) * (frame / frames);
        Display::touches().move(_finger);
        wait(FRAME);
    }
}

void Player::release() {
    Display::touches().release(_finger);
    wait(FRAME);
}

void Player::tap(Point spot) {
    press(spot);
    release();
}

void Player::drag(Point from, Point to, double seconds) {
    press(from);
    slideTo(to, seconds);
    wait(REST_SECONDS);
    release();
}

} // namespace play
