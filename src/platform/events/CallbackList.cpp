/*
 * Keeps callbacks sorted by falling priority, then rising serial, and calls them in that order.
 * add() maintains the sorting, and invoke() relies on it to find its next entry by binary search
 * after each call. Listeners may therefore add and remove entries in mid-pass.
 */
#include "platform/events/CallbackList.h"

#include <algorithm>
#include <limits>

namespace platform {

template <class Predicate>
void CallbackList::removeIf(Predicate predicate) {
    // Dropping a callback can free a command whose destructor comes back here, so the list is made whole first.
    std::vector<Entry> removed;
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        if (predicate(*entry)) {
            removed.push_back(std::move(*entry));
            entry = _entries.erase(entry);
        } else {
            ++entry;
        }
    }
}

void CallbackList::add(const AnyCallback& callback, int priority, bool once) {
    removeIf([](const Entry& entry) { return !entry.callback; });
    // A duplicate changes nothing: the entry keeps its first priority and once flag.
    if (!callback || contains(callback))
        return;
    // The first lower priority marks the place: with 5, 0, 0 in the list, a new 3 goes before the
    // first 0 and a new 0 to the end.
    const auto place = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.priority < priority; });
    _entries.insert(place, {callback, priority, _nextSerial++, once});
}

void CallbackList::remove(const AnyCallback& callback) {
    removeIf([&](const Entry& entry) { return entry.callback.sameAs(callback); });
}

void CallbackList::removeOwnedBy(const Object& owner) {
    removeIf([&](const Entry& entry) { return entry.callback.ownedBy(owner); });
}

void CallbackList::clear() {
    // The entries die with this local, when _entries is already empty.
    const std::vector<Entry> removed = std::exchange(_entries, {});
}

bool CallbackList::contains(const AnyCallback& callback) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.callback.sameAs(callback); });
}

std::size_t CallbackList::size() const {
    return std::ranges::count_if(_entries, [](const Entry& entry) { return static_cast<bool>(entry.callback); });
}

bool CallbackList::invoke(AnyCallback::Arguments arguments) {
    const std::uint64_t firstLate = _nextSerial;
    // The place in the pass is a (priority, serial) pair, which stays meaningful however the vector changes.
    int priority = std::numeric_limits<int>::max();
    // Serials start at 1, so at first no entry counts as passed, even at the highest priority.
    std::uint64_t serial = 0;
    const auto passed = [&](const Entry& entry) {
        return entry.priority > priority || (entry.priority == priority && entry.serial <= serial);
    };
    bool called = false;
    for (auto next = _entries.begin(); next != _entries.end(); next = std::ranges::partition_point(_entries, passed)) {
        priority = next->priority;
        serial = next->serial;
        if (serial >= firstLate)
            continue;
        const AnyCallback callback = next->callback;
        // Erased before the call, so that a nested pass cannot run a once listener again.
        if (next->once || !callback)
            _entries.erase(next);
        called = called || callback;
        callback.invoke(arguments);
    }
    return called;
}

} // namespace platform
