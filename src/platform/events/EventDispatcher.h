#pragma once

#include "platform/events/Callback.h"
#include "platform/events/EventType.h"

#include <string>
#include <vector>

namespace platform {

class CallbackList;

/// An object that others listen to by event type. Dispatch is synchronous and nests; listeners may be added, removed
/// and destroyed during a pass. Destroying the dispatcher removes its listeners.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Higher priorities run first. Adding the same listener twice does nothing.
    template <class... Args>
    void addEventListener(const EventType<Args...>& type, const Exactly<Callback<Args...>>& listener,
                          int priority = 0) {
        addAny(type, listener, priority, false);
    }

    /// The listener is removed just before its first call.
    template <class... Args>
    void addEventListenerOnce(const EventType<Args...>& type, const Exactly<Callback<Args...>>& listener) {
        addAny(type, listener, 0, true);
    }

    template <class... Args>
    void removeEventListener(const EventType<Args...>& type, const Exactly<Callback<Args...>>& listener) {
        removeAny(type, listener);
    }

    void removeEventListeners();
    void removeEventListeners(const AnyEventType& type);
    void removeEventListenersOf(const Object& owner);
    void removeEventListenersOf(const Object& owner, const AnyEventType& type);

    bool hasEventListener(const AnyEventType& type) const;

    /// Returns whether anybody listened.
    template <class... Args>
    bool dispatchEvent(const EventType<Args...>& type, const Exactly<Args>&... args) {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        return dispatchAny(type, arguments);
    }

    /// The untyped forms, for classes that wrap a dispatcher behind typed methods of their own.
    void addAny(const AnyEventType& type, const AnyCallback& listener, int priority, bool once);
    void removeAny(const AnyEventType& type, const AnyCallback& listener);
    bool dispatchAny(const AnyEventType& type, AnyCallback::Arguments arguments);

protected:
    void tearDown() override;
    /// Hears that this type has its first listener, or its first since all of them were removed.
    virtual void channelOpened(const AnyEventType&) {}

private:
    struct Channel {
        std::string name;
        const std::type_info* payload;
        std::shared_ptr<CallbackList> listeners;
    };

    std::shared_ptr<CallbackList> find(const AnyEventType& type) const;
    /// The same without sharing it, for a look that keeps nothing.
    const Channel* channelFor(const AnyEventType& type) const;

    std::vector<Channel> _channels;
};

} // namespace platform
