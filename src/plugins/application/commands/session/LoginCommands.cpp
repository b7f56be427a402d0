/*
 * Logs in to the game server with a device id or a social token, and turns the answer into the
 * running account. Both commands check the shape of the answer, then pass it to storeLogin(),
 * which updates the user model, the session id, the base URL and the stored settings.
 * announceLogin() and enterGame() read the record from the model, so they must follow
 * storeLogin(). A new device player leaves this path for the tutorial instead of entering the
 * game.
 */
#include "plugins/application/commands/session/LoginCommands.h"

#include "fw/Consts.h"
#include "fw/tools/data/UIDUtils.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/GetTrad.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/user/UserCommands.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"

namespace game {
namespace {

constexpr int EVENT_LOGIN = 40000;
constexpr int EVENT_SOCIAL_LOGIN = 40001;
/// The fault of a login that would have made one account too many for the caller's address today.
constexpr const char* TOO_MANY_ACCOUNTS = "Client.TooManyAccounts";

/// On a development server every run may be a new player.
std::string desktopDid() {
    // A configured id wins, which keeps a run on one chosen account. Otherwise an id is generated
    // once and kept in Config, so repeated calls give the same one.
    if (!Config::text("desktopDid").empty())
        return Config::text("desktopDid");
    if (Config::text("randomDid").empty())
        Config::setText("randomDid", UIDUtils::generate("RANDOMDIDXXXXXXXX"));
    return Config::text("randomDid");
}

std::string accountDeviceId() {
    if (Config::isDevServer())
        return desktopDid();
    if (SystemProperties::isMobileDevice())
        return SystemProperties::deviceID();
    // A desktop has no id of its own, and an empty one would be everybody's.
    LocalStorage& settings = LocalStorage::getInstance();
    // Generated on the first login and stored, so the same desktop finds its account again.
    if (!settings.dataExist("desktopDid"))
        settings.addData("desktopDid", UIDUtils::generate());
    return settings.getData("desktopDid").toText();
}

} // namespace

// The record sits at index 2, and storeLogin() reads all four places without further checks, so
// this must pass first.
bool LoginCommand::isLoginResult(const Value& result) {
    return result.isList() && result.size() == 4 && result.at(2).isRecord();
}

void LoginCommand::storeLogin(const Value& result, const std::string& accountType) {
    MyUserModel& user = inject<MyUserModel>();
    const Ref<MyUserVo> record = MyUserVo::read(result.at(2));
    // Compares with the old record and type, so it must run before either is replaced. Account 7
    // coming back as 7 with another type is forgotten as well. The new token and session id are
    // set afterwards, so that forgetting cannot touch them.
    if (record->auid != user.myUser->auid || accountType != Config::accountType())
        forgetAccount(context());
    Config::setText("accountType", accountType);
    user.token = result.at(0).toText();
    sid = result.at(1).toText();
    user.myUser = record;
    Consts::setBaseUrl(result.at(3).toText());
    user.checkMap();
    PushDataManager::activateAt(record->currentBoss);

    // Edits the settings as a whole and writes them back, so the fields not named here keep their
    // values.
    ParametersVO settings = inject<ModelParameters>().getParameters();
    settings.userName = record->firstname;
    settings.aUID = std::to_string(record->auid);
    settings.accountType = accountType;
    inject<ModelParameters>().setParameters(settings);
    // The encrypted storage is opened under this account's id, before the first deck is stored.
    EncryptedStorage::getInstance().initialize(settings.aUID);
    storeFirstDeck(*record);
}

void LoginCommand::announceLogin() {
    const MyUserVo& record = *inject<MyUserModel>().myUser;
    TrackerManager::getInstance().trackInsightsEID(
        EVENT_LOGIN, InsightsSocialConnectionDatasBuilder::build(std::to_string(record.auid)));
    ManagerWhiskoraGC::checkAchievementsIntoUser(inject<MyUserModel>().myUser);
}

void LoginCommand::enterGame() {
    // connectUser() waits for the load to call back, so the session chain does not start before
    // it.
    dispatch(EventApplication::LOAD_APPLICATION_ATF, callback(&LoginCommand::connectUser));
}

void LoginCommand::connectUser() {
    dispatch(ConnectionEvent::CONNECT_USER, true);
}

void ConnectWithDid::execute() {
    // The login call waits until the gateway has answered and the service URL is known.
    dispatch(ConnectionEvent::INIT_SERVICES_MONITOR, callback(&ConnectWithDid::logIn));
}

void ConnectWithDid::logIn() {
    const std::string deviceId = accountDeviceId();
    callOrFail(ServicesList::LOGIN_WITH_DID, callback(&ConnectWithDid::onResult), callback(&ConnectWithDid::onError),
               {deviceId, SystemProperties::isDeviceANDROID() ? "android" : "iphone"});
}

void ConnectWithDid::onResult(const Value& result) {
    if (!isLoginResult(result)) {
        Log::e("Login with Did error", this);
        return onError(result);
    }
    storeLogin(result, ModelParameters::ACCOUNT_DID);
    announceLogin();
    MyUserVo& record = *inject<MyUserModel>().myUser;
    // Boss 1 marks a player who has beaten none yet. With currentBoss 4 the game is entered
    // directly, with 1 the tutorial path below is taken.
    if (record.currentBoss != 1)
        return enterGame();
    setStageTouchable(true);
    // Changed after storeLogin(), so the stored settings keep the name the server sent.
    record.firstname = GetTrad::getString("DEFAULT_PLAYER");
    dispatch(TutorialEvent::PLAY_ANONYMOUS);
}

void ConnectWithDid::onError(const Value& error) {
    // Also reached with a malformed answer, which gets the bad connection alert unless it carries
    // that code. The login screen comes first, because opening it removes all popups.
    returnToLogin();
    // A new device on a server that has made too many accounts for this connection today: reconnecting will not help.
    if (error["code"] == Value(TOO_MANY_ACCOUNTS))
        Alerts::getInstance().newAccountRefused();
    else
        Alerts::getInstance().badConnection();
}

// Needs fbToken in the user model, so the social sign-in must have completed before.
void ConnectWithFacebook::execute() {
    Log::d("Get User Token", this);
    callOrFail(ServicesList::AUTH_USER, callback(&ConnectWithFacebook::onResult),
               callback(&ConnectWithFacebook::returnToLogin), {inject<MyUserModel>().fbToken});
}

void ConnectWithFacebook::onResult(const Value& result) {
    if (!isLoginResult(result)) {
        Log::e("The social login's answer is malformed", this);
        return returnToLogin();
    }
    storeLogin(result, ModelParameters::ACCOUNT_FACEBOOK);
    announceLogin();
    // Counted on top of EVENT_LOGIN, which announceLogin() has just sent, so a social login gives
    // two events.
    TrackerManager::getInstance().trackInsightsEID(EVENT_SOCIAL_LOGIN,
                                                   InsightsSocialConnectionDatasBuilder::build(Consts::USER_NID));
    enterGame();
}

} // namespace game
