/*
 * Sets up the social client and runs the sign-in. A sign-in goes from the services check to the
 * network's login, then to the profile, and ends in the caller's callback or in LOGIN_COMPLETE.
 * Cancelling and failing share one exit, which never calls the callback. The token, the profile
 * and the static USER_FBUID are set along the way and cleared together at sign-out.
 */
#include "plugins/application/commands/facebook/SignInCommands.h"

#include "fw/tools/loggers/Log.h"
#include "platform/device/SocialClient.h"
#include "platform/net/UrlLoader.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/friends/FriendsFilters.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/loader/FacebookPictLoader.h"
#include "utils/manager/facebook/FacebookManager.h"

namespace game {
namespace {

std::string addressOf(std::string_view setting) {
    const std::string address = Config::text(setting);
    if (isWebUrl(address))
        return address;
    const std::string gateway = Config::gatewayUrl();
    // The search starts past the scheme's double slash, so the cut falls where the host ends; a
    // gateway with no path is kept whole. No slash is added, so the setting must begin with its
    // own.
    return gateway.substr(0, gateway.find('/', gateway.find("//") + 2)) + address;
}

} // namespace

void FacebookInit::execute() {
    const std::string appId = Config::text(Config::isDevServer() ? "fb_appid_dev" : "fb_appid");
    FacebookManager& network = FacebookManager::getInstance();
    network.initialize(appId, true, [] { Log::d("This device has no social-network client", typeid(FacebookInit)); });
    network.publishInstall(appId);
}

void FacebookConnect::execute(const Callback<>& onSignedIn) {
    _onSignedIn = onSignedIn;
    dispatch(ConnectionEvent::INIT_SERVICES_MONITOR, callback(&FacebookConnect::signIn));
}

void FacebookConnect::signIn() {
    if (!FacebookManager::isSupported())
        return onCancel();
    // Raised before the login call, since the player may leave the application during it.
    // Cancelling lowers it again.
    REACTIVE = true;
    FacebookManager::getInstance().login({"email", "user_about_me", "read_friendlists"},
                                         callback(&FacebookConnect::onSuccess), callback(&FacebookConnect::onCancel),
                                         callback(&FacebookConnect::onError));
}

void FacebookConnect::onSuccess() {
    MyUserModel& user = inject<MyUserModel>();
    // The token is stored before the profile is asked for, because FacebookCommand::verify takes
    // an empty token to mean that a sign-in is needed.
    user.fbToken = FacebookManager::getInstance().accessToken();
    user.myUser->anonymous = false;
    showLoading();
    FacebookManager::getInstance().getUser(callback(&FacebookConnect::onProfile));
}

void FacebookConnect::onProfile(const Value& profile) {
    // A profile without an id is not stored, yet the sign-in still counts as complete.
    if (profile.has("id")) {
        inject<MyUserModel>().fbProfile = profile;
        BasicFilter::USER_FBUID = profile["id"].toText();
    }
    // A caller that gave a callback gets that instead of the event, not both.
    if (_onSignedIn)
        _onSignedIn();
    else
        dispatch(FacebookEvent::LOGIN_COMPLETE);
    destroy();
}

void FacebookConnect::onCancel() {
    REACTIVE = false;
    hideLoading();
    dispatch(FacebookEvent::LOGIN_CANCELED);
    // A last, silent retry may still succeed, and would raise an overlay that nobody is left to hide.
    destroy();
}

void FacebookConnect::onError() {
    Alerts::getInstance().facebookErrorAlert();
    // The alert comes on top of the cancel path, which lowers REACTIVE, hides the overlay and
    // tells the listeners.
    onCancel();
}

void locateSocialNetwork() {
    SocialClient::host = addressOf("socialHost");
    FacebookPictLoader::hostPictureUrl = addressOf("zuvoPicture");
}

void signOutOfSocialNetwork(MyUserModel& user) {
    FacebookManager::getInstance().logout();
    user.fbToken.clear();
    user.fbProfile = {};
    // The id is static and would outlive the session, so the filters would go on comparing friends
    // with the former player.
    BasicFilter::USER_FBUID.clear();
}

} // namespace game
