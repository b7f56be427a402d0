#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// Every event class of the game. One that is not listed starts no command.
struct EventList {
    static void map(CommandMap& commandMap);
};

} // namespace game
