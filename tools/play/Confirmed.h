// What the server had confirmed, written down at each of its commits, so that a later run can check that none of it
// was lost when the game was killed, and that the game shows what the server holds.
#pragma once

#include <functional>

namespace server {
class LocalServer;
}

namespace play {

class CommandTable;

void addConfirmedCommands(CommandTable& commands, const std::function<server::LocalServer&()>& server);

} // namespace play
