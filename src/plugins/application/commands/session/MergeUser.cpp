/*
 * Joins the device account to a social account: confirm, sign in, merge on the server, log in
 * again, then reopen the link. Every refusal or failure ends in decline(), which reopens the link
 * if this command closed it and then calls the cancel callback. _linkClosed records whether that
 * is due. On success the callback waits until the reopened link has authenticated.
 */
#include "plugins/application/commands/session/MergeUser.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/facebook/SignInCommands.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Waiting.h"

namespace game {
namespace {

// The server's negative answers to a merge. Any other number counts as success.
enum MergeRefusal { TRY_LATER = -1, SOCIAL_ACCOUNT_TAKEN = -2, DEVICE_ACCOUNT_TAKEN = -3, SILENT = -4 };

} // namespace

void MergeUser::execute(bool askFirst, const Callback<>& onMerged, const Callback<>& onCanceled) {
    _askFirst = askFirst;
    _onMerged = onMerged;
    _onCanceled = onCanceled;
    start();
}

void MergeUser::start() {
    Log::d("MergeUser - execute", this);
    // A desktop player is not asked, whatever the caller wanted.
    if (_askFirst && !SystemProperties::isDesktopDevice())
        Alerts::getInstance().confirmMerge(callback(&MergeUser::signIn), callback(&MergeUser::decline));
    else
        signIn();
}

void MergeUser::signIn() {
    setStageTouchable(false);
    showLoading();
    // Dispatched before endWithSession(), whose listener for this very event would otherwise
    // destroy the command.
    dispatch(ConnectionEvent::DECONNECT_USER);
    _linkClosed = true;
    endWithSession();
    listen(FacebookEvent::LOGIN_COMPLETE, &MergeUser::merge);
    listen(FacebookEvent::LOGIN_CANCELED, &MergeUser::cancel);
    dispatch(FacebookEvent::CONNECT, nullptr);
}

void MergeUser::merge() {
    // Drops the session listeners too, so reopening the link later cannot end the command.
    unlistenAll();
    callOrFail(ServicesList::MERGE_USER, callback(&MergeUser::onMergeResult), callback(&MergeUser::cancel),
               {inject<MyUserModel>().fbToken});
}

void MergeUser::onMergeResult(const Value& result) {
    log("Merge Result ===> ", result);
    stopWaiting();
    switch (result.toInt()) {
    case TRY_LATER:
        // A retry goes through start() again, so it asks again if the first attempt did.
        return Alerts::getInstance().mergeError(callback(&MergeUser::start), callback(&MergeUser::cancel));
    case SOCIAL_ACCOUNT_TAKEN:
        Alerts::getInstance().didAlreadyLinked();
        return signOutAndCancel();
    case DEVICE_ACCOUNT_TAKEN:
        Alerts::getInstance().fbUidAlreadyLinked();
        return signOutAndCancel();
    case SILENT:
        log("Merge Result -4 !");
        return cancel();
    default:
        // The merge answer is only a number, so the merged account's record and tokens are fetched
        // by a normal social login.
        callOrFail(ServicesList::AUTH_USER, callback(&MergeUser::onUserResult), callback(&MergeUser::cancel),
                   {inject<MyUserModel>().fbToken});
    }
}

void MergeUser::onUserResult(const Value& result) {
    log("MERGE ====> onUserResult");
    if (!isLoginResult(result))
        return cancel();
    storeLogin(result, ModelParameters::ACCOUNT_FACEBOOK);
    MyUserModel& user = inject<MyUserModel>();
    // Takes the adjustment off once and zeroes it in the same step: boss 5 with a modificator of 1
    // becomes 4. checkMap() ran inside storeLogin() with the unadjusted boss, so it runs again.
    user.myUser->currentBoss -= std::exchange(Datas::boss_modificator, 0);
    user.checkMap();
    inject<ModelData>().loadUserPicture(user.myUser->fbuid);
    reopenLink(callback(&MergeUser::announceMerge));
}

void MergeUser::announceMerge() {
    log("MERGE ====> _authentificationCallBack");
    _onMerged();
    dispatch(WhiskoraUserEvent::USER_UPDATED, inject<MyUserModel>().myUser, -1, -1);
    dispatch(EventApplication::ACTIVE_ALL_BTN_NAV);
}

/// A session left open would offer the refused account again at every later try.
void MergeUser::signOutAndCancel() {
    signOutOfSocialNetwork(inject<MyUserModel>());
    cancel();
}

void MergeUser::cancel() {
    // The sign-in listeners go first, so a late LOGIN_COMPLETE cannot start a merge already given
    // up.
    unlistenAll();
    stopWaiting();
    decline();
}

void MergeUser::decline() {
    // Left set, it would make a later merge skip a boss.
    Datas::boss_modificator = 0;
    // Refusing the confirmation comes here with the link still open, so nothing is reopened. An
    // anonymous player has no link to restore. The cancel callback does not wait for the link.
    if (_linkClosed && !inject<MyUserModel>().myUser->anonymous && ServicesMonitor::getInstance().available())
        reopenLink(nullptr);
    _onCanceled();
}

void MergeUser::reopenLink(const Callback<>& then) {
    // Cleared first, so a later decline() does not open the link a second time.
    _linkClosed = false;
    dispatch(ConnectionEvent::USER_HAS_TOKEN, callback(&MergeUser::authenticate, then));
}

void MergeUser::authenticate(const Callback<>& then) {
    log("MERGE ====> _connectServerCallBack");
    dispatch(ConnectionEvent::AUTHENTIFICATE_USER, then);
}

} // namespace game
