#pragma once

#include "platform/events/Callback.h"

namespace platform {

/// A plain timer on the wall clock. It needs no frames, so it also runs in the background and in the server.
/// A running timer keeps itself alive, and ends with its callback's owner. `destroy()` stops it.
class Timer : public Object {
public:
    static Ref<Timer> after(double seconds, Callback<> call);
    /// `count` calls, or without end for 0. Calls missed during a long pause are not made up for.
    static Ref<Timer> every(double seconds, Callback<> call, int count = 0);

    bool running() const { return !destroyed(); }

    /// Makes the calls that are due, earliest first. The loop calls it.
    static void fireDue();

protected:
    void tearDown() override { _call = nullptr; }

private:
    friend class Factory;
    Timer(double interval, Callback<> call, int count);
    void fire(double now);

    Callback<> _call;
    double _interval;
    double _due;
    int _callsLeft;
};

} // namespace platform
