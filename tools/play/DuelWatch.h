// Commands that follow a duel from the game's side: each placement and the word that it has been shown, and the end.
#pragma once

namespace play {

class CommandTable;

void addDuelWatchCommands(CommandTable& commands);

} // namespace play
