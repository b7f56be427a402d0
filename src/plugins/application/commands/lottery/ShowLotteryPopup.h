#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

class InviteFriendsPopup;
class LotteryPopup;

/// Opens the lottery and answers it until it closes: draws, the video that earns a token, and asking friends for one.
class ShowLotteryPopup : public SimpleCommand {
public:
    void execute();

private:
    void onClosed();
    void useToken();
    void onResult(bool done, const Ref<Card>& card, int tokens);
    void share(const WhiskoraShareVO& post);
    void showVideo();
    void onRewarded();
    void onVideoFailed();
    void askToken();
    void listAsked();
    void onAsked(const Value& asked);
    void onFriends(const Users& friends);
    void onMergeAbandoned();
    void invite(const InviteFriendsVO& selection);

    Ref<Container> _popupLayer;
    Ref<LotteryPopup> _popup;
    Ref<InviteFriendsPopup> _picker;
};

} // namespace game
