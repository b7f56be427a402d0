/*
 * Holds the callback list behind a signal and makes it only when something asks to add or remove,
 * so an unused signal costs one null pointer.
 */
#include "platform/events/Signal.h"

namespace platform {

AnySignal::AnySignal() = default;

AnySignal::~AnySignal() {
    removeAll();
}

void AnySignal::removeAll() {
    if (_list)
        _list->clear();
}

void AnySignal::removeOwnedBy(const Object& owner) {
    if (_list)
        _list->removeOwnedBy(owner);
}

std::size_t AnySignal::numListeners() const {
    return _list ? _list->size() : 0;
}

CallbackList& AnySignal::list() {
    if (!_list)
        _list = std::make_shared<CallbackList>();
    return *_list;
}

void AnySignal::invoke(AnyCallback::Arguments arguments) const {
    // The local copy keeps the list alive if a listener frees this signal during the call.
    if (const auto list = _list)
        list->invoke(arguments);
}

} // namespace platform
