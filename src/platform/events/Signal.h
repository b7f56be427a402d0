#pragma once

#include "platform/events/CallbackList.h"

namespace platform {

/// The part of a `Signal` that does not depend on its payload.
class AnySignal {
public:
    AnySignal();
    AnySignal(const AnySignal&) = delete;
    AnySignal& operator=(const AnySignal&) = delete;
    ~AnySignal();

    void removeAll();
    void removeOwnedBy(const Object& owner);
    std::size_t numListeners() const;

protected:
    CallbackList& list();
    void invoke(AnyCallback::Arguments arguments) const;

private:
    std::shared_ptr<CallbackList> _list;
};

/// An observer list, held as a plain member. Its holder may be freed by one of the observers.
template <class... Args>
class Signal : public AnySignal {
public:
    void add(const Callback<Args...>& listener, int priority = 0) { list().add(listener, priority); }
    void addOnce(const Callback<Args...>& listener) { list().add(listener, 0, true); }
    void remove(const Callback<Args...>& listener) { list().remove(listener); }

    void dispatch(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        invoke(arguments);
    }
};

} // namespace platform
