/*
 * Gives an actor its way to the bus and the injector: listening uses the bus that
 * `Context::attach` stored, while injection locks the weak context and throws once it is gone.
 */
#include "platform/mvc/Actor.h"

#include "platform/mvc/Context.h"

#include <stdexcept>

namespace platform {

Context& Actor::context() const {
    const Ref<Context> context = _context.lock();
    if (!context)
        throw std::logic_error("An actor needs a living context: make it with Context::create.");
    return *context;
}

EventDispatcher& Actor::eventDispatcher() const {
    // An attached actor reaches its bus without locking the context.
    return _bus ? *_bus : context().eventDispatcher();
}

void Actor::unlisten(const AnyEventType& type) {
    eventDispatcher().removeEventListenersOf(*this, type);
}

void Actor::unlistenAll() {
    // Tests `_bus` itself, because `eventDispatcher()` would throw for an actor that was never
    // attached.
    if (_bus)
        _bus->removeEventListenersOf(*this);
}

bool Actor::hasListener(const AnyEventType& type) const {
    return eventDispatcher().hasEventListener(type);
}

void Actor::tearDown() {
    unlistenAll();
}

void* Actor::resolve(const std::type_info& type) const {
    return context().injector().resolve(type, {}).get();
}

} // namespace platform
