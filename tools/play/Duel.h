// The commands that start a duel and play it on screen, as a player would.
#pragma once

namespace play {

class CommandTable;

void addDuelCommands(CommandTable& commands);

} // namespace play
