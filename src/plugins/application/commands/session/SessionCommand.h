#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// The base of the steps that lead from the login screen to the map.
class SessionCommand : public AMFCommand {
protected:
    /// Ends this command's waits when the connection fails or is closed, so that a later attempt cannot wake it.
    void endWithSession();

    /// Releases whatever the player waits behind, and opens a new login screen.
    void returnToLogin();
};

} // namespace game
