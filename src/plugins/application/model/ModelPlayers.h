#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The presence of another player on the duel server.
struct WhiskoraPlayer {
    static constexpr int DISCONNECTED = 0;
    static constexpr int CONNECTED = 1;
    static constexpr int INGAME = 2;

    int auid = 0;
    int status = DISCONNECTED;
};

/// The players who are online, in the order in which they were first reported.
class ModelPlayers : public Actor {
public:
    /// Null for one who is not online; valid until the list changes.
    WhiskoraPlayer* getPlayer(int auid) {
        for (WhiskoraPlayer& player : tabPlayers)
            if (player.auid == auid)
                return &player;
        return nullptr;
    }

    int statusOf(int auid) {
        const WhiskoraPlayer* player = getPlayer(auid);
        return player ? player->status : WhiskoraPlayer::DISCONNECTED;
    }

    std::vector<WhiskoraPlayer> tabPlayers;
};

} // namespace game
