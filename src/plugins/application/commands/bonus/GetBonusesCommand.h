#pragma once

#include "platform/mvc/Command.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Tells which duel bonuses the player's progress on the map has unlocked, and hands them to whoever asked.
class GetBonusesCommand : public Command {
public:
    void execute();
};

} // namespace game
