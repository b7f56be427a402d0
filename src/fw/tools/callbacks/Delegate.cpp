/*
 * Keeps one callback for each event name. addAny replaces an earlier entry, and find checks the
 * payload as well as the name, so one name declared with two payloads throws.
 */
#include "fw/tools/callbacks/Delegate.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace fw {

void Delegate::remove(const AnyEventType& eventName) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.name == eventName.name; });
}

void Delegate::clear() {
    _entries.clear();
}

bool Delegate::eventExist(const AnyEventType& eventName) const {
    return find(eventName) != nullptr;
}

void Delegate::addAny(const AnyEventType& eventName, const AnyCallback& method) {
    // Otherwise find would go on giving the older entry, which comes first.
    remove(eventName);
    _entries.push_back({std::string(eventName.name), eventName.payload, method, nullptr});
}

const Delegate::Entry* Delegate::find(const AnyEventType& eventName) const {
    const auto found = std::ranges::find(_entries, eventName.name, &Entry::name);
    if (found == _entries.end())
        return nullptr;
    if (*found->payload != *eventName.payload)
        throw std::logic_error("Delegate: eventName " + found->name + " is declared with two different payloads.");
    // Points into _entries, so it should not be kept across an add, remove or clear.
    return &*found;
}

Delegate::Entry& Delegate::entry(const AnyEventType& eventName, const char* operation) {
    const Entry* found = find(eventName);
    if (!found)
        throw std::logic_error(fmt::format("Delegate.{}: eventName {} does not exist.", operation, eventName.name));
    // The cast is allowed because this method is not const, and so neither is the entry.
    return const_cast<Entry&>(*found);
}

} // namespace fw
