/*
 * Turns events into commands by putting one listener on the bus for each pair of event type and
 * command class. At a dispatch the listener creates a command through the context, binds the
 * mapped method to it and passes the payload on. The map keeps each listener so that unmapping can
 * hand the same one back to the bus.
 */
#include "platform/mvc/CommandMap.h"

#include <algorithm>

namespace platform {

CommandMap::CommandMap(Context& context, Ref<EventDispatcher> bus) : _context(context), _bus(std::move(bus)) {}

void CommandMap::map(const AnyEventType& type, const std::type_info& command, Create create,
                     const AnyCallback& method) {
    if (find(type, command) != _mappings.end())
        return;
    // The context owns this map, and the listener is dropped with the map.
    const auto run = [&context = _context, create, method](AnyCallback::Arguments arguments) {
        // Keeps the command alive during the call; afterwards only its own waits do.
        const Ref<Object> served = create(context);
        method.boundTo(*served).invoke(arguments);
    };
    _mappings.push_back({std::string(type.name), &command, AnyCallback::forwarding(*this, run)});
    _bus->addAny(type, _mappings.back().listener, 0, false);
}

void CommandMap::unmap(const AnyEventType& type, const std::type_info& command) {
    const auto mapping = find(type, command);
    if (mapping == _mappings.end())
        return;
    // The bus comes first, since erasing the entry destroys the listener passed here.
    _bus->removeAny(type, mapping->listener);
    _mappings.erase(mapping);
}

std::vector<CommandMap::Mapping>::iterator CommandMap::find(const AnyEventType& type, const std::type_info& command) {
    return std::ranges::find_if(
        _mappings, [&](const Mapping& mapping) { return mapping.type == type.name && *mapping.command == command; });
}

} // namespace platform
