/*
 * Queues analytics events in memory and posts them as one JSON body to the collector. Tracking an
 * event fills in its payload and time, then either restarts a countdown of ticks or sends at once;
 * both ways end in sendEvents, which hands the whole queue to post. The answer comes back later
 * through the status and completion callbacks, which here only log. Nothing leaves before start
 * has run, because it sets the sender, the address and the optional timer.
 */
#include "fw/tools/insights/InsightsWebTracker.h"

#include "fw/Consts.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/time/Timekeeper.h"
#include "platform/net/Http.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/WallClock.h"

namespace fw {
namespace {

constexpr const char* DID_OTHER = "3";

constexpr std::pair<std::string_view, std::string (*)()> DEVICE_FIELDS[] = {
    {"os", &SystemProperties::operatingSystem},
    {"firmware", &SystemProperties::operatingSystemVersion},
    {"model", &SystemProperties::model},
    {"screen_size", &SystemProperties::screenSize},
    {"connection_type", &SystemProperties::connectionType},
    {"browser", &SystemProperties::userAgent},
};

// Calls the reader only when a payload asks for its key, so the value is that of the moment the
// event is tracked.
std::string deviceField(std::string_view key) {
    for (const auto& [name, read] : DEVICE_FIELDS) {
        if (name == key)
            return read();
    }
    // An AUTOFILL under a key outside the table goes out as empty text.
    return {};
}

/// A payload of one key travels as its bare value.
Value wirePayload(const Value& data) {
    Value payload;
    for (const auto& [key, value] : data.members())
        payload.set(key, value == Value(AUTOFILL) ? Value(deviceField(key)) : value);
    // With a single member {"level": 3} the result is 3, without its key; two members stay a
    // record, and none leaves the payload as a default Value.
    return payload.members().size() == 1 ? payload.members().front().value : payload;
}

} // namespace

void InsightsWebTracker::initialize(int applicationID, const std::string& userID) {
    // A second call changes nothing: the first sender and application id stay in force.
    if (_initialized)
        return Log::w("Attention : La classe IInsightService est déjà initialisé.", this);
    const auto aid = resolveApplicationId(applicationID);
    if (!aid)
        return;
    if (SystemProperties::isMobileDevice()) {
        return Log::e("Error : Vous ne devez pas utiliser ce tracker sur plateforme mobile. Utilisez le tracker "
                      "InsightsMobileTracker",
                      this);
    }
    const std::string& uid = userID.empty() ? Consts::USER_NID : userID;
    if (uid.empty())
        return Log::e("Error : Le paramètre userID de la méthode initialize est incorrect.", this);
    start({uid, DID_OTHER, *aid});
}

std::optional<int> InsightsWebTracker::resolveApplicationId(int applicationID) const {
    // -1 asks for the configured id. With APP_ID at 7, an argument of -1 gives 7 and an argument
    // of 5 gives 5; only when both are -1 is there no id.
    const int aid = applicationID == -1 ? Consts::APP_ID : applicationID;
    if (aid != -1)
        return aid;
    Log::e("Error : Le paramètre appId de la méthode initialize est incorrect.", this);
    return std::nullopt;
}

void InsightsWebTracker::start(InsightsSender sender) {
    _sender = std::move(sender);
    _url = Consts::INSIGHT_SERVICE_URL;
    if (Consts::INSIGHT_SENDING_DELAY > 0) {
        _delayTimer = make<Timekeeper>();
        _delayTimer->addEventListener(TimekeeperEvent::CHANGE, callback(&InsightsWebTracker::onTickH));
    }
    _initialized = true;
}

void InsightsWebTracker::trackEvent(int eventID, const Value& data, std::int64_t timestamp) {
    // The time is taken now rather than on sending, so the delay does not shift it. Any negative
    // timestamp counts as not given.
    _events.push_back({eventID, wirePayload(data), timestamp > -1 ? timestamp : WallClock::nowSeconds()});
    // Each event restarts the count, so events that follow one another closely leave in one post.
    _delayTicks = 0;
    // There is no timer before start, or when the delay was not positive at that point. The event
    // then goes straight to sendEvents, which before start logs an error and keeps the queue.
    if (_delayTimer && Consts::INSIGHT_SENDING_DELAY > 0)
        _delayTimer->startTicking();
    else
        sendEvents();
}

void InsightsWebTracker::onTickH() {
    // The count has to exceed the delay: with a delay of 5, the sixth tick sends.
    if (++_delayTicks > Consts::INSIGHT_SENDING_DELAY) {
        _delayTimer->stopTicking();
        sendEvents();
    }
}

void InsightsWebTracker::sendEvents() {
    if (!_initialized)
        return Log::e("Error : Vous devez initialiser le tracker avant de pouvoir l'utiliser", this);
    if (_events.empty())
        return;
    // The status callback is given the events here because the queue is emptied below, as soon as
    // the post has started.
    const Status started = post({_sender, _events}, callback(&InsightsWebTracker::onHttpStatusH, _events),
                                callback(&InsightsWebTracker::onCompleteH));
    // Events of a post that could not start stay queued and go out with the next one.
    if (started)
        _events.clear();
    else
        Log::e("Error : Une erreur est survenue avant le call Insight - " + started.error(), this);
}

// Only a bad address fails here. Done means that the request was handed over, and later errors
// arrive through onDone.
Status InsightsWebTracker::post(const InsightsPost& body, Callback<int> onStatus, Callback<HttpResponse> onDone) const {
    if (!isWebUrl(_url))
        return Failure{"the collector has no web address"};
    sendHttp({.url = _url, .method = "POST", .contentType = "application/json", .body = toBytes(body.toJson())},
             std::move(onDone), std::move(onStatus));
    return Done{};
}

void InsightsWebTracker::onHttpStatusH(const Events&, int status) {
    logStatus(status);
}

void InsightsWebTracker::logStatus(int status) const {
    Log::d("HTTP status " + std::to_string(status), this);
}

void InsightsWebTracker::onCompleteH(const HttpResponse& response) {
    if (response.ok())
        Log::d("Call Insights terminé avec succès - " + std::string(asText(response.body)), this);
    else
        Log::e("Error : Une erreur de type IOError est survenue pendant le call Insight - " + response.error, this);
}

} // namespace fw
