#pragma once

#include "platform/mvc/Context.h"

namespace platform {

/// Binds event types to commands. Each dispatch makes a new command, and a mapping counts as a listener of its type.
class CommandMap : public Object {
public:
    CommandMap(Context& context, Ref<EventDispatcher> bus);

    /// Runs `CommandClass::execute`, which takes the payload or only its first values.
    template <class CommandClass, class... Args>
    void mapEvent(const EventType<Args...>& type) {
        mapEvent<CommandClass>(type, &CommandClass::execute);
    }

    /// For a command that serves several types, with a method for each.
    template <class CommandClass, class... Args, class Method>
    void mapEvent(const EventType<Args...>& type, Method method) {
        map(type, typeid(CommandClass), &create<CommandClass>, Callback<Args...>::unbound(method));
    }

    template <class CommandClass>
    void unmapEvent(const AnyEventType& type) {
        unmap(type, typeid(CommandClass));
    }

private:
    using Create = Ref<Object> (*)(Context&);

    struct Mapping {
        std::string type;
        const std::type_info* command;
        AnyCallback listener;
    };

    template <class CommandClass>
    static Ref<Object> create(Context& context) {
        return context.create<CommandClass>();
    }

    /// Mapping one command to one type twice does nothing.
    void map(const AnyEventType& type, const std::type_info& command, Create create, const AnyCallback& method);
    void unmap(const AnyEventType& type, const std::type_info& command);
    std::vector<Mapping>::iterator find(const AnyEventType& type, const std::type_info& command);

    Context& _context;
    Ref<EventDispatcher> _bus;
    std::vector<Mapping> _mappings;
};

} // namespace platform
