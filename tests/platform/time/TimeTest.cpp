/*
 * Steps tweens, clock calls, timers, dates and seeded random draws through short scripted spans
 * and compares the results with hand-worked values. Loop::runFor, frame and poll move things on,
 * and nothing falls due between those calls. The display clock is shared by the tests, so two of
 * them check that it ends up empty.
 */
#include "platform/time/Clocks.h"
#include "platform/time/Date.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Reel : Object {
    double position() const { return at; }
    void setPosition(double value) { at = value; }
    void spin(int steps);

    double at = 0;
};

constexpr TweenProperty POSITION = tweenProperty<&Reel::position, &Reel::setPosition>();

void Reel::spin(int steps) {
    if (steps > 0)
        tween(this, 0.01).to(POSITION, at + 1).onComplete(callback(&Reel::spin, steps - 1));
}

TEST(Tween, ReadsItsStartAfterTheDelayAndLandsExactly) {
    const auto reel = make<Reel>();
    int completions = 0;
    tween(reel, 1).to(POSITION, 0.3).delay(0.5).onComplete([&] { ++completions; });
    reel->at = 0.1;
    Loop::runFor(1);
    // Half a second of delay and half of the tween have passed: 0.1 + (0.3 - 0.1) / 2 = 0.2. A
    // start read before the delay would give 0.15.
    EXPECT_NEAR(reel->at, 0.2, 1e-9);
    Loop::runFor(0.5);
    EXPECT_EQ(reel->at, 0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(displayClock().size(), 0u);
}

TEST(Tween, AChainOfStepsShorterThanAFrameKeepsItsTiming) {
    const auto reel = make<Reel>();
    reel->spin(55);
    Loop::runFor(0.5);
    // 0.5 s holds 50 steps of 0.01 s, so time left over in a frame must carry into the next tween.
    EXPECT_NEAR(reel->at, 50, 1e-6);
}

TEST(Tween, RepeatsBackAndForthUntilItsTargetIsDestroyed) {
    const auto reel = make<Reel>();
    tween(reel, 1).to(POSITION, 8).repeat(0, true);
    Loop::runFor(1.25);
    // One second out to 8, then a quarter of the way back: 8 - 2 = 6.
    EXPECT_NEAR(reel->at, 6, 1e-6);
    reel->destroy();
    Loop::runFor(0.1);
    EXPECT_EQ(displayClock().size(), 0u);
}

TEST(Tween, EveryCurveJoinsItsEndsWithoutAJump) {
    for (int curve = 0; curve <= static_cast<int>(Ease::OutBounce); ++curve)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(applyEase(Ease{curve}, step / 1000.0), applyEase(Ease{curve}, (step + 1) / 1000.0), 0.02)
                << curve << " at " << step;
    EXPECT_EQ(easeByName("easeOutBack"), Ease::OutBack);
}

TEST(Clock, ADelayOfZeroWaitsForTheNextFrameAndAPurgeStopsThePass) {
    std::string log;
    displayClock().delayCall([&] { displayClock().delayCall([&] { log += "next"; }, 0); }, 0.001);
    Loop::frame();
    EXPECT_EQ(log, "");
    // The "next" call was queued earlier and still runs, while the purge drops the call queued
    // after it in the same pass.
    displayClock().delayCall([] { displayClock().purge(); }, 0);
    displayClock().delayCall([&] { log += " purged"; }, 0);
    Loop::runFor(1);
    EXPECT_EQ(log, "next");
}

TEST(Clock, PausedCallsWaitUntilResumedOrCompleted) {
    std::string log;
    TweenClock::frames().delayCall([&] { log += "a"; }, 2);
    TweenClock::seconds().delayCall([&] { log += "b"; }, 100);
    TweenClock::pauseAll();
    Loop::runFor(1);
    TweenClock::resumeAll();
    Loop::frame();
    EXPECT_EQ(log, "");
    Loop::frame();
    TweenClock::completeAll();
    EXPECT_EQ(log, "ab");
}

TEST(Timer, RunsWithoutFramesAndSkipsMissedCalls) {
    WallClock::simulate(0);
    int ticks = 0;
    const auto timer = Timer::every(
        1, [&] { ++ticks; }, 3);
    WallClock::advance(3600);
    Loop::poll();
    Loop::poll();
    EXPECT_EQ(ticks, 1);
    Loop::runFor(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->running());
}

TEST(Date, CountsCalendarDaysAcrossSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    Date date{.year = 2026, .month = 3, .day = 28, .hour = 12};
    const std::int64_t before = date.localTimeMs();
    date.day += 4;
    // Day 32 of March rolls over to 1 April, and the clocks skip an hour on 29 March, which leaves
    // 95 hours.
    EXPECT_EQ(date.localTimeMs() - before, (4 * 24 - 1) * 3'600'000);
    EXPECT_EQ(Date::local(date.localTimeMs()).dayOfYear, 91);
    // One millisecond before the epoch must round down into 1969, not towards zero.
    EXPECT_EQ(Date::utc(-1).year, 1969);
}

TEST(Random, OneSeedGivesOneSequenceThatCoversItsRange) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.below(5);
        ASSERT_EQ(drawn, second.below(5));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3, 4}));
}

} // namespace
