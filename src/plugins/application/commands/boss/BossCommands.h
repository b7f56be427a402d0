// Getting the bosses' pictures ready, and what follows a win against one.
#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// Builds the two atlases of boss parts, one after the other. They then stay for the run.
class LoadBossAtlas : public SimpleCommand {
public:
    void execute(const Callback<>& onLoaded);

private:
    void loadFemaleParts(const Callback<>& onLoaded);
};

/// Asks the server for the card of the boss just beaten.
class GiveBossCard : public AMFCommand {
public:
    void execute();
};

/// Moves the player past a boss, on the device only: the server has seen the win for itself.
class SetNextBoss : public SimpleCommand {
public:
    void execute(int beatenBoss);
};

} // namespace game
