/*
 * Maps event names to callback lists, with one channel for each name, opened by the first
 * addAny(). Dispatch and removal look the channel up and do nothing when there is none. Lists are
 * shared, so a running pass keeps its own even if the channel goes.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/events/CallbackList.h"

#include <stdexcept>

namespace platform {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::removeEventListeners() {
    // Dropping the channels is not enough: a pass in progress still holds its list and would go on
    // calling.
    for (const Channel& channel : std::exchange(_channels, {}))
        channel.listeners->clear();
}

void EventDispatcher::removeEventListeners(const AnyEventType& type) {
    if (const auto listeners = find(type))
        listeners->clear();
}

void EventDispatcher::removeEventListenersOf(const Object& owner) {
    // By index, since freeing a callback can run a destructor that adds channels and moves the
    // vector.
    for (std::size_t i = 0; i < _channels.size(); ++i)
        _channels[i].listeners->removeOwnedBy(owner);
}

void EventDispatcher::removeEventListenersOf(const Object& owner, const AnyEventType& type) {
    if (const auto listeners = find(type))
        listeners->removeOwnedBy(owner);
}

bool EventDispatcher::hasEventListener(const AnyEventType& type) const {
    // The stage asks every node of the tree at each frame.
    const Channel* channel = channelFor(type);
    return channel && channel->listeners->size() > 0;
}

void EventDispatcher::addAny(const AnyEventType& type, const AnyCallback& listener, int priority, bool once) {
    auto listeners = find(type);
    if (!listeners) {
        listeners = std::make_shared<CallbackList>();
        _channels.push_back({std::string(type.name), type.payload, listeners});
        // The listener is not in the list yet, so hasEventListener() is still false for this type
        // here.
        channelOpened(type);
    }
    listeners->add(listener, priority, once);
}

void EventDispatcher::removeAny(const AnyEventType& type, const AnyCallback& listener) {
    if (const auto listeners = find(type))
        listeners->remove(listener);
}

bool EventDispatcher::dispatchAny(const AnyEventType& type, AnyCallback::Arguments arguments) {
    const auto listeners = find(type);
    if (!listeners)
        return false;
    // A listener may let go of the last reference to this dispatcher.
    const Ref<Object> alive = weak_from_this().lock();
    return listeners->invoke(arguments);
}

void EventDispatcher::tearDown() {
    removeEventListeners();
}

std::shared_ptr<CallbackList> EventDispatcher::find(const AnyEventType& type) const {
    const Channel* channel = channelFor(type);
    return channel ? channel->listeners : nullptr;
}

const EventDispatcher::Channel* EventDispatcher::channelFor(const AnyEventType& type) const {
    for (const Channel& channel : _channels) {
        if (channel.name != type.name)
            continue;
        // One type can have several type_info objects across shared libraries, so pointers that
        // differ are compared by value too.
        if (channel.payload != type.payload && *channel.payload != *type.payload)
            throw std::logic_error("The event \"" + channel.name + "\" is declared with two different payloads.");
        return &channel;
    }
    return nullptr;
}

} // namespace platform
