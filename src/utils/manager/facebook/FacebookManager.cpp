/*
 * Routes the game's calls to the SocialClient, either directly or through one delegate per kind of
 * request. The direct calls check isSupported first, and the delegates make their own check in
 * process. A delegate's fields and callbacks are filled in before process runs, because the
 * request reads them from there. Sharing and inviting also pass through publish, which consults
 * the login delegate's publish flag.
 */
#include "utils/manager/facebook/FacebookManager.h"

#include "platform/ProcessState.h"

#include "utils/manager/facebook/FacebookDelegates.h"

namespace utils {

FacebookManager& FacebookManager::getInstance() {
    static platform::ProcessWide<FacebookManager> instance;
    return *instance;
}

bool FacebookManager::isSupported() {
    return SocialClient::current() != nullptr;
}

// Handler must be the same type on each call with a given request name, since the stored delegate
// is cast to it. The map keeps only a view of the name, so the text must outlive the map, as the
// FacebookRequests constants do.
template <class Handler>
Ref<Handler> FacebookManager::delegateFor(std::string_view request) {
    // Indexing inserts an empty Ref for a new name, and the reference lets the next lines fill
    // that same slot.
    Ref<IFacebookDelegate>& delegate = _delegates[request];
    if (!delegate)
        delegate = make<Handler>();
    return as<Handler>(delegate);
}

void FacebookManager::initialize(const std::string& appId, bool gpu, const Callback<>& notSupported) {
    if (isSupported())
        SocialClient::current()->initialize(appId, gpu);
    else
        notSupported();
}

void FacebookManager::publishInstall(const std::string& appId) {
    if (isSupported())
        SocialClient::current()->publishInstall(appId);
}

void FacebookManager::login(std::vector<std::string> permissions, const Callback<>& success, Callback<> cancel,
                            Callback<std::string> error) {
    const auto delegate = delegateFor<LoginDelegate>(FacebookRequests::LOGIN);
    delegate->readPermissions = std::move(permissions);
    delegate->successCallBack = success;
    delegate->cancelCallBack = std::move(cancel);
    delegate->errorCallBack = std::move(error);
    delegate->process();
}

void FacebookManager::logout() {
    delegateFor<LogoutDelegate>(FacebookRequests::LOGOUT)->process();
}

bool FacebookManager::isSessionOpen() const {
    // The order matters: without a client, current() is null and must not be followed.
    return isSupported() && SocialClient::current()->isSessionOpen();
}

std::string FacebookManager::accessToken() const {
    return isSupported() ? SocialClient::current()->accessToken() : "";
}

void FacebookManager::share(const GraphRequestVO& vo, Callback<Value> onAnswer) {
    const auto delegate = delegateFor<ShareDelegate>(FacebookRequests::SHARE);
    // The delegate keeps its own copy because the request may go out only after the player has
    // answered the permission request, when the caller's object may be gone.
    delegate->vo = vo;
    publish(delegate, std::move(onAnswer));
}

void FacebookManager::invite(const InviteVO& vo, Callback<Value> onAnswer) {
    const auto delegate = delegateFor<InviteDelegate>(FacebookRequests::INVITE);
    delegate->vo = vo;
    publish(delegate, std::move(onAnswer));
}

// Example: on the first share isOnPublishSession is false, so the delegate's process becomes the
// continuation of askPublishPermissions. A granted permission sets the flag and runs process,
// which sends the stored vo. The next share finds the flag set and goes out directly, until a new
// login clears it.
void FacebookManager::publish(const Ref<IFacebookDelegate>& delegate, Callback<Value> onAnswer) {
    delegate->successCallBack = std::move(onAnswer);
    const auto session = delegateFor<LoginDelegate>(FacebookRequests::LOGIN);
    if (session->isOnPublishSession)
        delegate->process();
    else
        session->askPublishPermissions(callbackOn(delegate, &IFacebookDelegate::process));
}

void FacebookManager::getUser(Callback<Value> onProfile) {
    const auto delegate = delegateFor<GetUserDelegate>(FacebookRequests::GET_USER);
    delegate->successCallBack = std::move(onProfile);
    delegate->process();
}

void FacebookManager::getFriends(Callback<Value> onFriends) {
    const auto delegate = delegateFor<GetFriendsDelegate>(FacebookRequests::GET_FRIENDS);
    delegate->successCallBack = std::move(onFriends);
    delegate->process();
}

} // namespace utils
