#pragma once

#include "platform/mvc/Command.h"

namespace game {

/// Tells which duel bonuses the player's current boss has opened, and answers with the whole list and the player.
class GetBonusesCommand : public platform::Command {
public:
    void execute();
};

} // namespace game
