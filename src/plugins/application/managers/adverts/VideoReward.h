#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// Tells the game server that the player of the account id has watched a rewarded video through, as the video
/// service does on its own: the lottery token it gives is then the server's too.
class CreditVideoRewardCommand : public AMFCommand {
public:
    void execute(const std::string& accountId);
};

/// What the phone's video stand-in calls when a video has played through.
void creditVideoReward(const std::string& accountId);

} // namespace game
