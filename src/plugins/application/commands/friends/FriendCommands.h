// The friend list, and the friend whom a score overtakes.
#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

class IFriendsFilter;

/// Answers with the friends, or with those that the filter keeps. They are fetched once for each account. A device
/// account has none and gets no answer.
class GetUserFriendsCommand : public AMFCommand {
public:
    void execute(const Ref<IFriendsFilter>& filter);

private:
    void onFriends(int auid, const Value& entries);
    void onFailed();
    void answer();

    Ref<IFriendsFilter> _filter;
};

/// Adds points to the player's weekly score, and names the best friend that this leaves behind.
class VerifPassFriendCommand : public SimpleCommand {
public:
    void execute(int points);

private:
    void addPoints();

    int _points = 0;
};

} // namespace game
