// A careless player: taps, drags, keys, wheel turns and trips to the background drawn from a seeded generator,
// watched for a screen that no longer answers. tools/play/README.md says when a screen counts as locked.
#pragma once

namespace play {

class CommandTable;

void addRandomCommands(CommandTable& commands);

} // namespace play
