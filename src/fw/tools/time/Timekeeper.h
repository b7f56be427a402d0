#pragma once

#include "fw/Prelude.h"
#include "platform/events/EventDispatcher.h"

#include <limits>

namespace fw {

struct TimekeeperEvent {
    /// With the clock's new value.
    static constexpr EventType<double> CHANGE{"change"};
};

/// A clock whose ticks follow real time without drifting. After a stall it catches up one tick at a time.
/// All its times are milliseconds. `destroy()` stops it for good.
class Timekeeper : public EventDispatcher {
public:
    /// Not a number until it is set, so that a clock used only for its ticks changes at each of them.
    double getValue() const { return _time; }
    void setValue(double ms);
    /// Takes the present date, without an event.
    void setRealTimeValue();
    void setRealTimeTick();

    /// What a tick adds to the value.
    double getTickDuration() const { return _tickDuration; }
    void setTickDuration(double ms) { _tickDuration = ms; }
    /// The real time between two ticks.
    int getTickFrequency() const { return _tickFrequency; }
    void setTickFrequency(int ms) { _tickFrequency = ms; }

    /// The ticks keep their phase whether or not they are heard.
    void startTicking() { _isTicking = true; }
    void stopTicking() { _isTicking = false; }

protected:
    void setUp() override;

private:
    static constexpr int ONE_SECOND = 1000;

    void regulate();

    double _time = std::numeric_limits<double>::quiet_NaN();
    bool _isTicking = false;
    int _tickFrequency = ONE_SECOND;
    double _tickDuration = ONE_SECOND;
    std::int64_t _regulatorAcc = 0;
    std::int64_t _regulatorCache = 0;
};

} // namespace fw
