#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// The record of invitations already sent.
struct StorageEvent : BasicEvent {

    static void map(CommandMap& commandMap);
};

} // namespace game
