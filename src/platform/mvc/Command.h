#pragma once

#include "platform/mvc/Actor.h"

namespace platform {

/// Serves one event: the command map makes a new one and calls its `execute(payload...)`.
///
/// Nobody owns a command. Whatever it waits for (a listener, an answer, a timer) keeps it alive, so it lives exactly
/// until its last wait ends. `destroy()` ends all its waits at once.
class Command : public Actor {
public:
    bool keptAliveByCallbacks() const final { return true; }
};

} // namespace platform
