/*
 * Ticks registered listeners from one repeating call on the display clock. Removal only flags a
 * registration; `tickAll` skips flagged ones and erases them at the end of its pass.
 */
#include "fw/tools/time/Ticker.h"

#include "fw/tools/time/DelayedCall.h"
#include "platform/ProcessState.h"

namespace fw {

bool Ticker::Registration::live() const {
    const auto object = owner.lock();
    return !removed && object && !object->destroyed();
}

Ticker& Ticker::getInstance() {
    static platform::ProcessWide<Ref<Ticker>> instance([] { return make<Ticker>(); });
    return **instance;
}

void Ticker::addListener(TickerListener* listener) {
    add(listener, 0);
}

void Ticker::addListener(CountTickerListener* listener, int repeatCount) {
    add(listener, repeatCount);
}

void Ticker::add(TickerListener* listener, int repeatCount) {
    // The listener must not be null and must also be an `Object`, or the cast throws
    // `std::bad_cast`. The weak reference leaves its lifetime to others.
    Weak<Object> owner = dynamic_cast<Object&>(*listener).shared_from_this();
    _listeners.push_back(std::make_shared<Registration>(std::move(owner), listener, repeatCount));
}

void Ticker::removeListener(const TickerListener* listener) {
    if (Registration* registration = find(listener))
        registration->removed = true;
}

bool Ticker::hasListener(const TickerListener* listener) const {
    return find(listener) != nullptr;
}

Ticker::Registration* Ticker::find(const TickerListener* listener) const {
    for (const auto& registration : _listeners) {
        if (registration->listener == listener && registration->live())
            return registration.get();
    }
    return nullptr;
}

void Ticker::start() {
    // Ends a call that is already running, so that starting twice does not tick twice as often.
    stop();
    _delayCall = gpuDelayCall(callback(&Ticker::tickAll), DELAY);
    _delayCall->setRepeatCount(0);
}

void Ticker::stop() {
    destroyAndReset(_delayCall);
}

void Ticker::tickAll() {
    // Works on a copy because listeners may add others during the pass; those get their first tick
    // in the next one.
    for (const auto& registration : std::vector(_listeners)) {
        if (registration->live())
            tickOne(*registration);
    }
    std::erase_if(_listeners, [](const auto& registration) { return !registration->live(); });
}

void Ticker::tickOne(Registration& registration) {
    // Holds the owner until the end, since `tick` may drop the last other reference to it.
    const auto keptAlive = registration.owner.lock();
    registration.listener->tick();
    // A count of 0 never runs down. A count of 3 returns after the first two ticks and goes on to
    // completion after the third.
    if (registration.repeatCount <= 0 || --registration.repeatCount > 0)
        return;
    // The cast holds because only the `CountTickerListener` overload passes a count other than 0.
    // A listener that removed itself in its last tick gets no `tickComplete`.
    if (registration.live())
        static_cast<CountTickerListener*>(registration.listener)->tickComplete();
    registration.removed = true;
}

} // namespace fw
