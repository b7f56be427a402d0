// Another player on the hosted duel server, for what only a second person brings: a challenge to a duel, an opponent
// who leaves it, a trade. It is a client of the duel server with an account of its own; it agrees to whatever its room
// asks and plays no card.
//
//     rival challenge                # it challenges the player, whose game shows the toast
//     rival trade                    # the player has offered it every card, so each is held by the trade
//     rival wait                     # it waits for a duel against anyone, so the player's next duel meets it
//     rival leave                    # it leaves its room
#pragma once

#include <functional>

namespace server {
class LocalServer;
}

namespace play {

class CommandTable;

/// `server` gives the hosted server, or throws StepFailure when the run hosts none. What it returns takes the rival
/// off the server, for when the game stops.
std::function<void()> addRivalCommands(CommandTable& commands, std::function<server::LocalServer&()> server);

} // namespace play
