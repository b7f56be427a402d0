// The commands that need to know nothing of the game: waiting, checking, touching, typing and looking.
#pragma once

namespace play {

class CommandTable;

void addStandardCommands(CommandTable& commands);

} // namespace play
