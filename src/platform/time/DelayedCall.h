#pragma once

#include "platform/events/Callback.h"
#include "platform/time/Animatable.h"

namespace platform {

/// A call that a `Clock` makes after a delay, once or repeatedly. `destroy()` cancels it, and so does the end of the
/// callback's owner; it is destroyed after its last call.
class DelayedCall : public Timed {
public:
    DelayedCall(Callback<> call, double delay);

    /// The number of calls in all; 0 repeats without end.
    void setRepeatCount(int count) { _repeatCount = count; }

    void advanceTime(double seconds) override;
    void complete() override;
    bool takesTime() const override { return _delay > EPSILON; }

protected:
    void tearDown() override { _call = nullptr; }

private:
    void fire();

    Callback<> _call;
    double _delay;
    double _elapsed = 0;
    int _repeatCount = 1;
};

} // namespace platform
