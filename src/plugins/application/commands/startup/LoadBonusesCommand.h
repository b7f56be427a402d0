#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// Fetches the duel bonuses, with their prices and the player's stock.
class LoadBonusesCommand : public AMFCommand {
public:
    void execute();

private:
    void onResult(const Value& result);
};

} // namespace game
