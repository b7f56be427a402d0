// Commands that make the game's world go wrong on purpose: a remote call that answers a fault, null or a value of the
// wrong type, a duel link cut at a named moment, and a journal of what the server committed, to be held against it
// after the game was killed. They check that the player is always left a screen to go on from.
#pragma once

#include <functional>

namespace server {
class LocalServer;
}

namespace play {

class CommandTable;

/// `server` gives the hosted server, or throws StepFailure when the run hosts none. `addOwnCommands` adds the
/// application's commands to the table by which a tour is played.
void addFaultCommands(CommandTable& commands, std::function<server::LocalServer&()> server,
                      std::function<void(CommandTable&)> addOwnCommands);

} // namespace play
