// Posts and app requests. Each reports its analytics event, then passes the network's answer on, whatever it is.
#pragma once

#include "plugins/application/commands/facebook/FacebookCommand.h"
#include "plugins/application/model/vo/WhiskoraInviteVO.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

class FacebookShare : public FacebookCommand {
public:
    void execute(const WhiskoraShareVO& vo, const Callback<Value>& onAnswer, bool verifyUser);

private:
    void post();
    void onPosted(const Value& answer);

    WhiskoraShareVO _vo;
    Callback<Value> _onAnswer;
};

class FacebookInvite : public FacebookCommand {
public:
    void execute(const WhiskoraInviteVO& vo, const Callback<Value>& onAnswer, bool verifyUser);

private:
    void invite();
    void onInvited(const Value& answer);

    WhiskoraInviteVO _vo;
    Callback<Value> _onAnswer;
};

} // namespace game
