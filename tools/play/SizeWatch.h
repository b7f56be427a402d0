// Commands that compare what a node measures now with what it measured when the script last noted it, for what only
// grows or shrinks: a draining vial, a filling bar.
#pragma once

namespace play {

class CommandTable;

void addSizeWatchCommands(CommandTable& commands);

} // namespace play
