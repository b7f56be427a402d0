#pragma once

#include <string_view>
#include <typeinfo>

namespace platform {

/// An event type whatever its payload.
struct AnyEventType {
    std::string_view name;
    const std::type_info* payload;
};

/// A constant that carries an event's string and the types of its payload:
///
///     static constexpr EventType<int, int> UPDATE_SCORE{"updateScore"};
///
/// Listeners are found by the string, so two constants with one string are one event and must agree on the payload.
template <class... Args>
struct EventType : AnyEventType {
    constexpr explicit EventType(std::string_view typeName) : AnyEventType{typeName, &typeid(EventType*)} {}
};

/// The payload of an event whose default action a listener may cancel: `EventType<Cancelable&>`.
class Cancelable {
public:
    void preventDefault() { _prevented = true; }
    bool isDefaultPrevented() const { return _prevented; }

private:
    bool _prevented = false;
};

} // namespace platform
