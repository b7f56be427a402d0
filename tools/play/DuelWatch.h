// Commands that follow a duel from the game's side (each placement, the word that the board has shown it, the end)
// and that aim at the board's free cells by their rank, whichever cells the opponent took.
#pragma once

namespace play {

class CommandTable;

void addDuelWatchCommands(CommandTable& commands);

} // namespace play
