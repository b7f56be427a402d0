#pragma once

#include "fw/Prelude.h"

namespace platform {
class DelayedCall;
}

namespace fw {

/// Hears the ticker once a second. A listener is an `Object` as well, and leaves the ticker when it is destroyed.
class TickerListener {
public:
    virtual void tick() = 0;

protected:
    ~TickerListener() = default;
};

/// A listener that asks for a number of ticks.
class CountTickerListener : public TickerListener {
public:
    /// Comes right after the last tick.
    virtual void tickComplete() = 0;

protected:
    ~CountTickerListener() = default;
};

/// Calls its listeners once a second, on the display clock. It starts with its first use.
class Ticker : public Object {
public:
    /// Seconds between two ticks.
    static constexpr int DELAY = 1;

    static Ticker& getInstance();

    /// Each registration is separate: a listener added twice ticks twice.
    void addListener(TickerListener* listener);
    /// Exactly `repeatCount` ticks, then `tickComplete()`. With 0 or less, it ticks until removed.
    void addListener(CountTickerListener* listener, int repeatCount);
    /// Removes the listener's first registration, if it has one.
    void removeListener(const TickerListener* listener);
    bool hasListener(const TickerListener* listener) const;

    /// The next tick comes one second later.
    void start();
    /// Registrations stay.
    void stop();

private:
    friend class platform::Factory;

    struct Registration {
        Weak<Object> owner;
        TickerListener* listener;
        int repeatCount;
        bool removed = false;

        bool live() const;
    };

    Ticker() = default;
    void setUp() override { start(); }

    void add(TickerListener* listener, int repeatCount);
    Registration* find(const TickerListener* listener) const;
    void tickAll();
    static void tickOne(Registration& registration);

    Ref<DelayedCall> _delayCall;
    std::vector<Ref<Registration>> _listeners;
};

} // namespace fw
