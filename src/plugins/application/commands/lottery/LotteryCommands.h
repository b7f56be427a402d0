// The token lottery's draw, and asking friends for tokens.
#pragma once

#include "plugins/application/commands/lottery/FriendRequests.h"

namespace game {

/// Spends a token on a draw. The server draws: a card id above 0 is a win.
class UseLottery : public AMFCommand {
public:
    void execute();

private:
    void onAnswer(const Value& answer);
    void onFailed();
};

/// Answers with the friends already asked for a token.
class GetTokenRequests : public ListFriendRequestsCommand {
public:
    void execute(const Callback<Value>& onList);
};

class AskToken : public SendFriendRequestsCommand {
public:
    void execute(const std::string& ids);
};

extern const FriendRequestKind TOKEN_REQUEST;

} // namespace game
