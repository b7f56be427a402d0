/*
 * Four commands change the account the game runs under: resuming the stored one, starting without
 * one, renaming it and logging out. They do little themselves and dispatch events for the work, so
 * each next step hangs on a callback or a listener. ResumeAccount picks its route from the stored
 * account type, and only its Facebook route waits for an outcome. DeconnectUser clears stored
 * state first and changes the screen last.
 */
#include "plugins/application/commands/session/AccountCommands.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/time/DelayedCall.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/facebook/SignInCommands.h"
#include "plugins/application/commands/user/UserCommands.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/mediators/MapMediator.h"

namespace game {

// A stored type that matches neither constant leads to the login screen.
void ResumeAccount::execute() {
    const std::string accountType = inject<ModelParameters>().getParameters().accountType;
    if (accountType == ModelParameters::ACCOUNT_FACEBOOK) {
        showLoading();
        endWithSession();
        // Both outcomes are listened for before CONNECT goes out, so an answer given during the
        // dispatch is not missed.
        listen(FacebookEvent::LOGIN_COMPLETE, &ResumeAccount::onSignedIn);
        listen(FacebookEvent::LOGIN_CANCELED, &ResumeAccount::returnToLogin);
        dispatch(FacebookEvent::CONNECT, nullptr);
    } else if (accountType == ModelParameters::ACCOUNT_DID) {
        showLoading();
        dispatch(ConnectionEvent::CONNECT_WITH_DID);
    } else {
        returnToLogin();
    }
}

void ResumeAccount::onSignedIn() {
    // Drops the session listeners along with the sign-in ones, so a later sign-in cannot wake this
    // command.
    unlistenAll();
    dispatch(WhiskoraUserEvent::GET_USER_TOKEN);
}

void LaunchPlayAnonymousCommand::execute() {
    MyUserModel& user = inject<MyUserModel>();
    user.clean();
    user.myUser->anonymous = true;
    showLoading();
    dispatch(EventApplication::LOAD_APPLICATION_ATF, callback(&LaunchPlayAnonymousCommand::createHeader));
}

void LaunchPlayAnonymousCommand::createHeader() {
    hideLoading();
    dispatch(EventApplication::CREATE_HEADER);
    // The map opens from a delayed call, so CREATE_HEADER has been dispatched before the view
    // changes.
    gpuDelayCall(callback(&LaunchPlayAnonymousCommand::openMap), 1);
}

void LaunchPlayAnonymousCommand::openMap() {
    dispatch(EventApplication::CHANGE_VIEW, Screens::MAP, {});
    dispatch(WhiskoraUserEvent::USER_UPDATED, nullptr, -1, -1);
}

void ChangePseudo::execute(const std::string& name, const Callback<>& onAccepted, const Callback<>& onRefused) {
    // Kept until the answer comes, because the result is only tested for truth and the name is not
    // read from it.
    _name = name;
    _onAccepted = onAccepted;
    _onRefused = onRefused;
    callOrFail(ServicesList::CHANGE_PSEUDO, callback(&ChangePseudo::onResult), callback(&ChangePseudo::onError),
               {name});
}

void ChangePseudo::onResult(const Value& result) {
    if (!result.truthy()) {
        Log::e("Change pseudo Error", this);
        return onError();
    }
    // The local record takes the name only once the server has accepted it.
    inject<MyUserModel>().myUser->firstname = _name;
    _onAccepted();
}

void ChangePseudo::onError() {
    hideLoading();
    _onRefused();
    Alerts::getInstance().badConnection();
}

void DeconnectUser::execute() {
    Log::d("DeconnectUser - deconnect User", this);
    log("DeconnectUser - deconnect User");
    // Signs out while the model still holds the account, so it comes before forgetAccount().
    signOutOfSocialNetwork(inject<MyUserModel>());
    EncryptedStorage::getInstance().isInitialized = false;
    inject<ModelParameters>().reset();
    // The next account's first map refreshes its whole record.
    MapMediator::UPDATE_USER = true;
    dispatch(ConnectionEvent::DECONNECT_USER);
    forgetAccount(context());
    // The header belongs to the account that left: one of its buttons, touched while the screen changes, would take a
    // player with no duel link back to the map.
    dispatch(EventApplication::REMOVE_HEADER);
    dispatch(EventApplication::CHANGE_VIEW, Screens::CONNECTION, {});
}

} // namespace game
