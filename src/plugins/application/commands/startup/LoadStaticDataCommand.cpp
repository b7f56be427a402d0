/*
 * Fetches the static data in one call and spreads it over the data and shop models, then compares
 * versions and calls the caller back. A section that is missing from the answer leaves the model's
 * present value alone. An answer that is not a record is treated like a failed call: the user is
 * disconnected and sent back to the login, and the callback is not run. The card definitions must
 * be loaded before, since the offers are read against them.
 */
#include "plugins/application/commands/startup/LoadStaticDataCommand.h"

#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/system/Version.h"
#include "fw/tools/system/iOSUtils.h"
#include "platform/device/Device.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/managers/Alerts.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/statics/Config.h"

namespace game {
namespace {

// Cuts a flat list into one row per type, each with one price per rarity class. The integer
// division drops an incomplete last row: with four classes, ten entries would give two rows and
// the last two entries would be ignored.
std::vector<std::vector<SoldPrice>> readSoldPrices(const Value& entries) {
    std::vector<std::vector<SoldPrice>> byType(entries.items().size() / ShopItemVo::RARITY_CLASSES);
    for (std::size_t i = 0; i < byType.size() * ShopItemVo::RARITY_CLASSES; ++i)
        byType[i / ShopItemVo::RARITY_CLASSES].push_back(
            {entries.at(i)["value"].toInt(), entries.at(i)["bonus"].toInt()});
    return byType;
}

// Keyed by rank, so if a rank appears twice the later entry wins.
std::map<int, DeckLimitVo> readDeckLimits(const Value& entries) {
    std::map<int, DeckLimitVo> byRank;
    for (const Value& entry : entries.items())
        byRank[entry["rank"].toInt()] = {entry["rank"].toInt(), entry["soft"].toInt(), entry["hard"].toInt()};
    return byRank;
}

void openStore() {
    // The link is chosen by system version on iOS; on Android this choice is not used.
    const char* const iosLink = iOSUtils::isLowerOsVersion() ? "storeIOS" : "storeIOSNew";
    Device::current().openUrl(Config::text(SystemProperties::isDeviceANDROID() ? "storeANDROID" : iosLink));
}

void checkVersion(const Value& versions) {
    const bool android = SystemProperties::isDeviceANDROID();
    // Any system but Android reads the "ios" entry, a desktop included, but the mobile test below
    // keeps a desktop from getting the alert.
    const std::string latest = versions[android ? "android" : "ios"].toText();
    // An empty version means that the server names none, and then nothing is compared. The alert
    // comes only if the server's version is higher; an equal or older one stays silent.
    if (SystemProperties::isMobileDevice() && !latest.empty() &&
        compareVersions(latest, Device::applicationVersion()) > 0)
        Alerts::getInstance().isNewerVersion(android, &openStore);
}

} // namespace

void LoadStaticDataCommand::execute(const Callback<>& onLoaded) {
    // The caller's callback is bound in front of the server's answer, which is why the handler
    // takes it as its first parameter.
    callOrFail(ServicesList::GET_STATIC_DATA, callback(&LoadStaticDataCommand::onResult, onLoaded),
               callback(&LoadStaticDataCommand::onError));
}

void LoadStaticDataCommand::onResult(const Callback<>& onLoaded, const Value& result) {
    // Without its prices and offers the game would go on half empty.
    if (!result.isRecord())
        return onError();
    ModelData& data = inject<ModelData>();
    if (result["sacrifices"].truthy())
        data.soldPrices = readSoldPrices(result["sacrifices"]);
    if (result["ranks"].truthy())
        data.deckLimits = readDeckLimits(result["ranks"]);
    // Prices and limits are in place before the offers, and all the models are filled before the
    // callback runs. The version alert does not hold the callback back.
    readOffers(result);
    checkVersion(result["versions"]);
    onLoaded();
}

void LoadStaticDataCommand::onError() {
    // A link that stayed logged in would stall the next login.
    dispatch(ConnectionEvent::DECONNECT_USER);
    // Comes after the disconnect event, so the login screen does not meet the old session.
    returnToLogin();
}

// The week card, the boosters and the packs get the card definitions to resolve their cards, while
// the two crates are read without them. Each section is optional and is tested on its own, so one
// missing offer does not stop the others.
void LoadStaticDataCommand::readOffers(const Value& result) {
    const CardDefinitions& cards = inject<ModelData>().cards;
    ModelShop& shop = inject<ModelShop>();
    if (result["weekCrate"].truthy())
        shop.readWeekCrate(result["weekCrate"]);
    if (result["weekCard"].truthy())
        shop.readWeekCard(result["weekCard"], cards);
    if (result["boosters"].truthy())
        shop.readBoosters(result["boosters"], cards);
    if (result["cardPacks"].truthy())
        shop.readPacks(result["cardPacks"], cards);
    if (result["mobileCrate"].truthy())
        shop.readCrates(result["mobileCrate"]);
}

} // namespace game
