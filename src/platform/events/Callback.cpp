/*
 * Runs type-erased callbacks. invoke() tests the callback, then hands the payload to _thunk, which
 * knows the real types. An owner is held by raw pointer for the call and by _watch for its
 * lifetime, so setOwner() fills both together.
 */
#include "platform/events/Callback.h"

#include <stdexcept>

namespace platform {

AnyCallback::operator bool() const {
    // _watch is tested before _owner is followed, because that pointer dangles once the owner is
    // freed.
    return _thunk && (!_owner || (!_watch.expired() && !_owner->destroyed()));
}

bool AnyCallback::sameAs(const AnyCallback& other) const {
    // Comparing control blocks tells a freed owner from a new one at the same address.
    if (_watch.owner_before(other._watch) || other._watch.owner_before(_watch))
        return false;
    if (_method[0] || other._method[0])
        return _method[0] == other._method[0] && _method[1] == other._method[1];
    return _state == other._state;
}

void AnyCallback::invoke(Arguments arguments) const {
    if (!*this)
        return;
    // The call may overwrite or free this very callback, so a copy runs.
    const AnyCallback running = *this;
    const Ref<Object> alive = _watch.lock();
    running._thunk(running, arguments);
}

AnyCallback AnyCallback::boundTo(Object& owner) const {
    AnyCallback bound = *this;
    bound.setOwner(&owner);
    return bound;
}

AnyCallback AnyCallback::forwarding(Object& owner, std::function<void(Arguments)> function) {
    using Function = decltype(function);
    AnyCallback result;
    result.setOwner(&owner);
    result._state = std::make_shared<Function>(std::move(function));
    result._thunk = [](const AnyCallback& any, Arguments arguments) {
        (*static_cast<Function*>(any._state.get()))(arguments);
    };
    return result;
}

void AnyCallback::setOwner(Object* owner) {
    _owner = owner;
    _watch = owner->weak_from_this();
    if (_watch.expired())
        throw std::logic_error("A callback's owner must come from make<T>(), and is not usable before setUp().");
    // Other owners are only watched, so one that stores its own callback forms no cycle.
    if (owner->keptAliveByCallbacks())
        _keep = _watch.lock();
}

} // namespace platform
