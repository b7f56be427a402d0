#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/Prelude.h"

namespace game {

/// On a desktop, which has no alerts, a red banner tells for four seconds that the duel link is lost.
class ShowDisconnectedPopup : public Command {
public:
    void execute();
};

} // namespace game
