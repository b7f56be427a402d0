#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The base of the commands that talk to the social network.
class FacebookCommand : public SimpleCommand {
public:
    /// Set during a sign-in, which may send the player out of the application: the return then resumes, however late.
    static inline bool REACTIVE = false;
};

} // namespace game
