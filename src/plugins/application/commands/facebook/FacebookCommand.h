#pragma once

#include "fw/core/commands/SimpleCommand.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The base of the commands that talk to the social network.
class FacebookCommand : public SimpleCommand {
public:
    /// Set during a sign-in, which may send the player out of the application: the return then resumes, however late.
    static inline bool REACTIVE = false;

protected:
    /// Runs `action`. With `verifyUser` it first merges a device account or signs a social one in, and drops the
    /// action when the player declines.
    void act(bool verifyUser, const Callback<>& action);

    static void trackVirality(int insightType, std::size_t count);

private:
    void verify(const Callback<>& action);
    void onSignedIn(const Callback<>& action);
};

} // namespace game
