// Questions about the player's place on the map, answered before the dispatch returns, or once friends have come.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/MapEvent.h"

namespace game {

/// Gives the player's zone and current boss.
class GetMapInfos : public CallBackCommand {
public:
    void execute(const Callback<int, int>& answer);
};

/// Gives the friends who stand in a zone, by the boss they have reached.
class GetFriendsByMap : public CallBackCommand {
public:
    void execute(int mapId, const Callback<std::map<int, Users>>& answer);
};

/// Gives the social ids of the friends who sponsor the player's next zone, in friend-list order. A device account has
/// none, and asks for no friends.
class GetMapSponsor : public SimpleCommand {
public:
    void execute(const Callback<std::vector<std::string>>& answer);

private:
    void onFriends(const Users& friends);

    Callback<std::vector<std::string>> _answer;
};

/// Gives the sponsor requests already sent.
class GetMapSponsorRequest : public AMFCommand {
public:
    void execute(const Callback<Value>& answer);
};

} // namespace game
