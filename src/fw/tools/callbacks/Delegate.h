#pragma once

#include "fw/Prelude.h"

namespace fw {

/// A table of named callbacks, one for each name, by which a widget calls its owner. A name is a constant that carries
/// its payload's types, exactly as an event type does:
///
///     static constexpr EventType<int> SELECT{"BtnNavigation.select"};
///     delegate.add(SELECT, callback(&Header::onSelect));
///     delegate.call(SELECT, 2);
///
/// A payload is either passed with the call or stored beforehand. Calling a name that nobody added throws. A callback
/// may change the table, or free it.
class Delegate {
public:
    /// Replaces the name's entry, stored payload included.
    template <class... Args>
    void add(const EventType<Args...>& eventName, const Exactly<Callback<Args...>>& method) {
        addAny(eventName, method);
    }

    template <class... Args>
    requires(sizeof...(Args) > 0) void add(const EventType<Args...>& eventName,
                                           const Exactly<Callback<Args...>>& method, const Exactly<Args>&... args) {
        addAny(eventName, method);
        setArgs(eventName, args...);
    }

    void remove(const AnyEventType& eventName);
    void clear();
    bool eventExist(const AnyEventType& eventName) const;

    /// Stores the payload of every later call that passes none.
    template <class... Args>
    void setArgs(const EventType<Args...>& eventName, const Exactly<Args>&... args) {
        entry(eventName, "setArgs").args = std::make_shared<std::tuple<Args...>>(args...);
    }

    /// Passes the stored payload; with none stored, a null, zero or empty one.
    template <class... Args>
    void call(const EventType<Args...>& eventName) {
        auto args = std::static_pointer_cast<std::tuple<Args...>>(entry(eventName, "call").args);
        if (!args)
            args = std::make_shared<std::tuple<Args...>>();
        std::apply([&](const Args&... values) { invoke(eventName, values...); }, *args);
    }

    /// Passes this payload, and leaves the stored one alone.
    template <class... Args>
    requires(sizeof...(Args) > 0) void call(const EventType<Args...>& eventName, const Exactly<Args>&... args) {
        invoke(eventName, args...);
    }

    /// To hand an owner's callback on to a child. Empty for a name that nobody added.
    template <class... Args>
    Callback<Args...> getFunction(const EventType<Args...>& eventName) const {
        Callback<Args...> method;
        if (const Entry* found = find(eventName))
            static_cast<AnyCallback&>(method) = found->method;
        return method;
    }

private:
    struct Entry {
        std::string name;
        const std::type_info* payload;
        AnyCallback method;
        Ref<void> args;
    };

    template <class... Args>
    void invoke(const AnyEventType& eventName, const Args&... args) {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        entry(eventName, "call").method.invoke(arguments);
    }

    void addAny(const AnyEventType& eventName, const AnyCallback& method);
    const Entry* find(const AnyEventType& eventName) const;
    Entry& entry(const AnyEventType& eventName, const char* operation);

    std::vector<Entry> _entries;
};

} // namespace fw
