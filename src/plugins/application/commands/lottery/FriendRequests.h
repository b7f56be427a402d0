// What the token request and the cheese gift share: who may be asked, and sending to the chosen friends. Friends who
// play are reached through the server, all of them through the social network, and those who do not play yet are
// remembered so that they are not asked again for a day.
#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// What tells one request from the other.
struct FriendRequestKind {
    const char* listCall;
    const char* sendCall;
    const char* message;
    int insightType;
    const char* purpose;
};

/// Answers once, with the server's list of friends already asked, then the pending invitations; without the server's
/// list when it cannot be had.
class ListFriendRequestsCommand : public AMFCommand {
protected:
    void list(const FriendRequestKind& kind, const Callback<Value>& onList);

private:
    void onAnswer(const Value& answer);
    void onFailed();

    const char* _purpose = nullptr;
    Callback<Value> _onList;
};

/// Sends the request to the chosen friends.
class SendFriendRequestsCommand : public AMFCommand {
public:
    /// The friends of those social ids who play, and those who do not; an id of nobody goes to neither.
    struct Split {
        Value::List players;
        std::string others;
    };
    static Split split(const Users& friends, const std::string& ids);

protected:
    void send(const FriendRequestKind& kind, const std::string& ids);
};

} // namespace game
