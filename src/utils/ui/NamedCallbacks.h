// How a screen or widget calls its owner, by a name that carries the payload's types:
//
//     static constexpr EventType<Ref<Card>> SELL{"sacrificeCard"};
//     view().addEvent(LaboScreen::SELL, callback(&LaboMediator::onSell));   // the owner
//     callEvent(SELL, card);                                                // the view
#pragma once

#include "core/Prelude.h"
#include "fw/tools/callbacks/Delegate.h"

namespace utils {

class NamedCallbacks {
public:
    /// Replaces the name's callback. Values after it are stored as the payload of calls that pass none.
    template <class... Args, class... Stored>
    void addEvent(const EventType<Args...>& eventName, const Exactly<Callback<Args...>>& method,
                  const Stored&... args) {
        delegate.add(eventName, method, args...);
    }

    void removeEvent(const AnyEventType& eventName) { delegate.remove(eventName); }
    bool eventExist(const AnyEventType& eventName) const { return delegate.eventExist(eventName); }

    /// To hand the owner's callback on to a child: `popup->addEvent(SELL, getEvent(SELL))`. Empty when there is none.
    template <class... Args>
    Callback<Args...> getEvent(const EventType<Args...>& eventName) const {
        return delegate.getFunction(eventName);
    }

    /// Stores a payload; does nothing for a name without callback.
    template <class... Args>
    void setArgsEvent(const EventType<Args...>& eventName, const Exactly<Args>&... args) {
        if (eventExist(eventName))
            delegate.setArgs(eventName, args...);
    }

    /// Passes the stored payload, if the name has one. Does nothing for a name without callback.
    template <class... Args>
    void callEvent(const EventType<Args...>& eventName) {
        if (eventExist(eventName))
            delegate.call(eventName);
    }

    template <class First, class... Rest>
    void callEvent(const EventType<First, Rest...>& eventName, const Exactly<First>& first,
                   const Exactly<Rest>&... rest) {
        getEvent(eventName)(first, rest...);
    }

protected:
    ~NamedCallbacks() = default;

    Delegate delegate;
};

} // namespace utils
