#include "plugins/application/statics/Config.h"

#include "fw/Consts.h"
#include "fw/tools/loaders/XMLManager.h"
#include "plugins/application/model/ModelParameters.h"

#include <fmt/format.h>

namespace game {
namespace {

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

std::string Config::gatewayUrl() {
    return fmt::format("{}{}/", gateway().text(), isDevServer() ? DEV_APP_ID : Consts::APP_ID);
}

} // namespace game
