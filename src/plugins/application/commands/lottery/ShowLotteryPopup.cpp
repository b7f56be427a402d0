/*
 * Runs the lottery window from opening to closing. The window's events lead to a draw, a share, a
 * rewarded video or a request to friends, and the answers come back through one-time listeners or
 * callbacks that update the window. Asking friends is a chain: account check, list of those
 * already asked, filtered friends, then a second popup to choose from. The token count lives in
 * the player's model and is passed to the window at each change.
 */
#include "plugins/application/commands/lottery/ShowLotteryPopup.h"

#include "core/UtilsDisplayGpu.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/display/Display.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/friends/FriendsFilters.h"
#include "plugins/application/commands/lottery/RewardedVideo.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/popup/invite/InviteFriendsPopup.h"
#include "plugins/application/views/popup/lottery/LotteryPopup.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

constexpr int EVENT_VIDEO_STARTED = 190002;
constexpr int EVENT_VIDEO_REWARDED = 190012;
constexpr const char* POPUP_LAYER = "_popupContainer";

} // namespace

void ShowLotteryPopup::execute() {
    // Handlers left by an earlier opening go first, or one video could be rewarded through both.
    stopRewardedVideo();
    _popupLayer = UtilsDisplayGpu::findChild<Container>(&Display::stage(), POPUP_LAYER);
    if (!_popupLayer)
        return;
    _popup = make<LotteryPopup>(_popupLayer, nullptr, inject<MyUserModel>().myUser->lotteryTokens);
    _popup->onClose = callback(&ShowLotteryPopup::onClosed);
    _popup->addEvent(LotteryPopup::USE_TOKEN, callback(&ShowLotteryPopup::useToken));
    _popup->addEvent(LotteryPopup::ASK_TOKEN, callback(&ShowLotteryPopup::askToken));
    _popup->addEvent(LotteryPopup::SHOW_VIDEO, callback(&ShowLotteryPopup::showVideo));
    _popup->addEvent(LotteryPopup::SHARE, callback(&ShowLotteryPopup::share));
    PopupManager::getInstance().addPopup(_popup);
}

void ShowLotteryPopup::onClosed() {
    stopRewardedVideo();
    // These are the four events added in execute(); one added there needs its removal here too.
    for (const AnyEventType& name : {AnyEventType(LotteryPopup::USE_TOKEN), AnyEventType(LotteryPopup::ASK_TOKEN),
                                     AnyEventType(LotteryPopup::SHOW_VIDEO), AnyEventType(LotteryPopup::SHARE)})
        _popup->removeEvent(name);
    // Drops the one-time listeners still waiting for a draw or for the friends, which would
    // otherwise call into a command whose popup is gone.
    unlistenAll();
    _popup = nullptr;
}

void ShowLotteryPopup::useToken() {
    // The listener is in place before the draw is asked for, so that the result cannot come before
    // anyone hears it.
    listenOnce(LotteryEvent::SEND_LOTTERY_RESULT, &ShowLotteryPopup::onResult);
    dispatch(LotteryEvent::USE_LOTTERY);
    showLoading();
}

void ShowLotteryPopup::onResult(bool done, const Ref<Card>& card, int tokens) {
    hideLoading();
    if (!_popup)
        return;
    if (!done) {
        // The draw was not made: the machine is free again, and the token is still there.
        _popup->ui->setTouchable(true);
        return;
    }
    // The count comes with the event, already lowered by the draw; a null card is a draw without a
    // win.
    _popup->updateTokens(tokens);
    _popup->showResult(card);
}

void ShowLotteryPopup::share(const WhiskoraShareVO& post) {
    dispatch(FacebookEvent::SHARE, post, Callback<Value>{}, false);
}

void ShowLotteryPopup::showVideo() {
    if (!rewardedVideoAvailable()) {
        Alerts::getInstance().adV4VCNotAvailable({});
        return;
    }
    // Counted when the video is asked for, so one that then fails to play is counted as started
    // too.
    TrackerManager::getInstance().trackInsightsEID(EVENT_VIDEO_STARTED);
    showRewardedVideo(std::to_string(inject<MyUserModel>().myUser->auid),
                      {.onRewarded = callback(&ShowLotteryPopup::onRewarded),
                       .onFailed = callback(&ShowLotteryPopup::onVideoFailed)});
}

// The handlers are dropped before the token is added, so one video earns one token: a count of 2
// becomes 3 and cannot go on to 4.
void ShowLotteryPopup::onRewarded() {
    TrackerManager::getInstance().trackInsightsEID(EVENT_VIDEO_REWARDED);
    stopRewardedVideo();
    MyUserVo& player = *inject<MyUserModel>().myUser;
    ++player.lotteryTokens;
    if (_popup)
        _popup->updateTokens(player.lotteryTokens);
}

// A video that fails halfway gets the same alert as one that was not available at all.
void ShowLotteryPopup::onVideoFailed() {
    stopRewardedVideo();
    Alerts::getInstance().adV4VCNotAvailable({});
}

void ShowLotteryPopup::askToken() {
    showLoading();
    // Facebook accounts and desktop devices go straight to the list. Other accounts are first
    // offered a merge, and the chain resumes in listAsked() or ends in onMergeAbandoned().
    if (Config::accountType() == ModelParameters::ACCOUNT_FACEBOOK || fw::SystemProperties::isDesktopDevice())
        listAsked();
    else
        dispatch(ConnectionEvent::MERGE_USER, true, callback(&ShowLotteryPopup::listAsked),
                 callback(&ShowLotteryPopup::onMergeAbandoned));
}

// The overlay shown by askToken() has to be taken down here, since onFriends(), which does it
// otherwise, is not reached.
void ShowLotteryPopup::onMergeAbandoned() {
    hideLoading();
}

void ShowLotteryPopup::listAsked() {
    dispatch(LotteryEvent::GET_TOKEN_REQUESTS, callback(&ShowLotteryPopup::onAsked));
}

// The account type is read again rather than carried over from askToken(), because a merge may
// have taken place in between.
void ShowLotteryPopup::onAsked(const Value& asked) {
    // A device account has no friends, and nobody answers for them.
    if (Config::accountType() != ModelParameters::ACCOUNT_FACEBOOK) {
        onFriends({});
        return;
    }
    listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &ShowLotteryPopup::onFriends);
    // The friends already asked are copied into the filter that goes with the request for friends.
    const Value::List entries(asked.items().begin(), asked.items().end());
    dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, make<TokensFilter>(entries));
}

void ShowLotteryPopup::onFriends(const Users& friends) {
    hideLoading();
    if (!_popupLayer)
        return;
    // The picker carries the same purpose as the token request, the one under which sent
    // invitations are remembered.
    _picker = make<InviteFriendsPopup>(_popupLayer, nullptr, ModelInvits::FILTER_ASK_TOKEN, friends);
    _picker->addEvent(InviteFriendsPopup::INVITE, callback(&ShowLotteryPopup::invite));
    PopupManager::getInstance().addPopup(_picker);
}

void ShowLotteryPopup::invite(const InviteFriendsVO& selection) {
    dispatch(LotteryEvent::ASK_TOKEN, selection.friends);
    // The picker is released after its first selection; asking again builds a new one from a fresh
    // list.
    _picker = nullptr;
}

} // namespace game
