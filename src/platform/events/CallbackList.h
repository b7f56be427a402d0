#pragma once

#include "platform/events/Callback.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Callbacks in order of priority, then of arrival. A pass skips those removed during it and those added during it.
class CallbackList {
public:
    /// Adding a callback that is already there does nothing.
    void add(const AnyCallback& callback, int priority = 0, bool once = false);
    void remove(const AnyCallback& callback);
    void removeOwnedBy(const Object& owner);
    void clear();

    bool contains(const AnyCallback& callback) const;
    /// The number of callbacks whose owner is still there.
    std::size_t size() const;

    /// The caller keeps the list itself alive through the pass. Returns whether anybody was called.
    bool invoke(AnyCallback::Arguments arguments);

private:
    struct Entry {
        AnyCallback callback;
        int priority;
        std::uint64_t serial;
        bool once;
    };

    template <class Predicate>
    void removeIf(Predicate predicate);

    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 1;
};

} // namespace platform
