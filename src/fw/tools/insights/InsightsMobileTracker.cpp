/*
 * Posts events while the device is connected and puts them in the local store otherwise. A post
 * that fails goes into the store too, while a status of 200 starts a resend of what is stored.
 * Resends run one at a time and chain, batch after batch, until the store is empty or a status
 * other than 200 arrives. The properties have to be retrieved before initialize, which opens the
 * store.
 */
#include "fw/tools/insights/InsightsMobileTracker.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/net/Http.h"

namespace fw {
namespace {

constexpr const char* DID_IOS = "1";
constexpr const char* DID_ANDROID = "2";
constexpr int HTTP_OK = 200;

} // namespace

void InsightsMobileTracker::initialize(int applicationID, const std::string& userID) {
    if (_initialized)
        return Log::w("Attention : La classe InsightsMobileTracker est déjà initialisé.", this);
    const auto aid = resolveApplicationId(applicationID);
    if (!aid)
        return;
    if (!SystemProperties::isMobileDevice()) {
        return Log::e("Error : Vous ne devez pas utiliser ce tracker sur plateforme non mobile. Utilisez le tracker "
                      "InsightsWebTracker",
                      this);
    }
    if (!SystemProperties::areAsyncPropertiesRetrieved())
        return Log::e("Error : Vous devez initialiser la classe SystemProperties pour pouvoir utiliser ce tracker",
                      this);

    // The mobile check has passed by now, so a device that isn't iOS is reported as Android.
    start({userID.empty() ? SystemProperties::deviceID() : userID,
           SystemProperties::isDeviceIOS() ? DID_IOS : DID_ANDROID, *aid});
    // Must come before checkForStoredEvents, which uses the store without testing that it exists.
    _storage.emplace(*aid);
    if (SystemProperties::isConnected())
        checkForStoredEvents();
}

void InsightsMobileTracker::sendEvents() {
    if (SystemProperties::isConnected())
        InsightsWebTracker::sendEvents();
    else
        storeEvents();
}

void InsightsMobileTracker::onHttpStatusH(const Events& events, int status) {
    InsightsWebTracker::onHttpStatusH(events, status);
    if (status == HTTP_OK)
        return checkForStoredEvents();
    // The failed post's events go in first and the waiting queue after them, so the store's row
    // order keeps the older events ahead.
    _storage->add({_sender, events});
    storeEvents();
}

void InsightsMobileTracker::storeEvents() {
    // Until the store is open the events stay in the queue; the exchange empties the queue only as
    // they are handed over.
    if (_storage)
        _storage->add({_sender, std::exchange(_events, {})});
}

void InsightsMobileTracker::checkForStoredEvents() {
    if (_storedEventsChecking)
        return;
    if (const auto batch = _storage->takeBatch()) {
        // A false result from post leaves the flag clear, so a later check can try again. The row
        // ids travel with the callback, so that the status handler knows which rows were sent.
        _storedEventsChecking =
            bool(post(batch->post, callback(&InsightsMobileTracker::onStoredEventsStatusH, batch->rowIds),
                      callback(&InsightsMobileTracker::onStoredEventsCompleteH)));
    }
}

void InsightsMobileTracker::onStoredEventsStatusH(const std::vector<std::int64_t>& rowIds, int status) {
    logStatus(status);
    // Cleared before the next check, which would otherwise return at once and end the chain. After
    // a failure, rows with tries left wait for a later check.
    _storedEventsChecking = false;
    if (status == HTTP_OK) {
        _storage->remove(rowIds);
        checkForStoredEvents();
    }
}

// Only logs; the status handler decides what happens to the rows.
void InsightsMobileTracker::onStoredEventsCompleteH(const HttpResponse& response) {
    if (response.ok())
        Log::d("Call Insights des événements archivés terminé avec succès - " + std::string(asText(response.body)),
               this);
    else
        Log::e("Error : Une erreur est survenue pendant le call Insights des événements archivés - " + response.error,
               this);
}

} // namespace fw
