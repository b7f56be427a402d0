/*
 * Reads the game's settings out of the XML trees held by XMLManager, and keeps the listed static
 * tables through ProcessState. Nothing is cached here: each call looks its element up again, so a
 * value written by setText is what the next read sees. The gateway's address comes from the other
 * tree, FW_CONFIG, where one service entry supplies both the URL text and the server kind that
 * selects the application id.
 */
#include "plugins/application/statics/Config.h"

#include "fw/Consts.h"
#include "fw/tools/loaders/XMLManager.h"
#include "plugins/application/model/ModelParameters.h"

#include "platform/ProcessState.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/statics/Datas.h"
#include <fmt/format.h>

namespace game {
namespace {

// Stands in for Consts::APP_ID in the gateway's address when the service entry is marked "dev".
constexpr int DEV_APP_ID = 63;

Xml gateway() {
    return XMLManager::FW_CONFIG.child("services").childWith("service", "type", "remote.amf-mobile");
}

} // namespace

int Config::deckLength() {
    return XMLManager::CONFIG.child("deckLength").intText(9);
}

int Config::bonusLevel() {
    return XMLManager::CONFIG.child("bonusLevel").intText(7);
}

int Config::nMap() {
    return XMLManager::CONFIG.child("nMap").intText(4);
}

std::string Config::text(std::string_view key) {
    return XMLManager::CONFIG.child(key).text();
}

// An element that exists is overwritten, so setting a key twice leaves one element holding the
// second value. The root is created first because a key may be set while no settings tree is
// there.
void Config::setText(std::string_view key, std::string_view value) {
    if (!XMLManager::CONFIG)
        XMLManager::CONFIG = Xml::element("config");
    Xml element = XMLManager::CONFIG.child(key);
    (element ? element : XMLManager::CONFIG.appendChild(key)).setText(value);
}

bool Config::isSocialAccount() {
    return accountType() == ModelParameters::ACCOUNT_FACEBOOK;
}

bool Config::isDevServer() {
    return gateway().attribute("server") == "dev";
}

// No separator is put between the two parts, so the configured text must end with its own slash:
// "host/" on a dev server gives "host/63/".
std::string Config::gatewayUrl() {
    return fmt::format("{}{}/", gateway().text(), isDevServer() ? DEV_APP_ID : Consts::APP_ID);
}

namespace {

// With the settings, the game's tables that have no file of their own.
const bool kept =
    (platform::ProcessState::keep(
         Datas::DUEL_TYPE, Datas::boss_modificator, Datas::URL_TAB, Datas::URL_BASE, Datas::SERVICE_URL,
         Datas::SERVICE_NAME, Datas::SERVICE_VERSION, Datas::SERVER_VERSION, Datas::SERVER_HOST, Datas::SERVER_PORT,
         Datas::ADJUST_APP_TOKEN, Datas::PUSH_SENDER_ID, Datas::MoPub_Android, Datas::MoPub_iOS_iPhone,
         Datas::MoPub_iOS_iPad, Datas::MoPub_testMode_Android, Datas::MoPub_testMode_iOS, Datas::MoPub_testMode,
         Datas::MoPub_timeOut, Datas::AdColony_iOS_APPID, Datas::AdColony_iOS_V4VC_ZONE, Datas::AdColony_iOS_VIDEO_ZONE,
         Datas::AdColony_Android_APPID, Datas::AdColony_Android_V4VC_ZONE, Datas::AdColony_Android_VIDEO_ZONE,
         ModelNavigation::PREV_SCREEN),
     true);

} // namespace

} // namespace game
