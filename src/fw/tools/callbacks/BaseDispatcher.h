#pragma once

#include "fw/Prelude.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Signal.h"

namespace fw {

/// The base of objects that dispatch events of their own, and whose listeners can all be removed at once.
class BaseDispatcher : public EventDispatcher {
public:
    /// Tells `signal` the type, then the listeners. Returns whether anybody listened.
    template <class... Args>
    bool dispatch(const EventType<Args...>& type, const Exactly<Args>&... args) {
        const auto keptAlive = refOf(this);
        signal.dispatch(std::string(type.name));
        return dispatchEvent(type, args...);
    }

    bool willTrigger(const AnyEventType& type) const { return hasEventListener(type); }

    /// Removes every listener and every observer of `signal`.
    void removeListeners();

protected:
    void tearDown() override;

    /// Receives the type of each event that goes through `dispatch`.
    Signal<std::string> signal;
};

} // namespace fw
