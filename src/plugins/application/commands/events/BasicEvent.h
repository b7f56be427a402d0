#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class CommandMap;
}

namespace game {

/// An event class: a group of event types that can bind those which start a command.
template <class Class>
concept IEvent = requires(CommandMap& commandMap) {
    Class::map(commandMap);
};

/// The base of every event class. It binds nothing.
struct BasicEvent {
    static void map(CommandMap&) {}
};

} // namespace game
