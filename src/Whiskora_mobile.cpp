/*
 * Sets the global settings, puts the game's root component on screen and carries it through the
 * start of the device services to the boot. `launch` writes `Consts` first and then adds the
 * component to the overlay. On a phone `onInitializeContext` goes by way of `startMobileServices`,
 * elsewhere straight on, and both paths end in `createContext`. The start and notification
 * handlers share `Consts::TRAFFIC_SOURCE`. The loading overlay is shown and hidden through
 * `PublicChannel`.
 */
#include "Whiskora_mobile.h"

#include "Whiskora_mobileContext.h"
#include "Whiskora_mobilePreloader.h"
#include "adjustio/AdjustIO.h"
#include "fw/Consts.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/insights/URLUtil.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "notification/PushNotification.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/Device.h"
#include "platform/device/LocalAdverts.h"
#include "platform/device/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/time/Clocks.h"
#include "plugins/application/managers/adverts/AdvertCard.h"
#include "plugins/application/managers/adverts/ManagerAdColony.h"
#include "plugins/application/managers/adverts/ManagerMoPub.h"
#include "plugins/application/managers/adverts/VideoReward.h"
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/EmbeddedFiles.h"
#include "sourcetracking/SourceTracking.h"
#include "utils/ui/Compose.h"

namespace game {
namespace {

constexpr int APP_ID_ANDROID = 162;
constexpr int APP_ID_IOS = 163;

constexpr int EVENT_START = 10000;
constexpr int EVENT_SOURCE = 11000;
constexpr int EVENT_BOOT = 20015;
constexpr int EVENT_INSTALL = 15000;
constexpr const char* UNKNOWN_INSTALL_SOURCE = "utm_source=unknown&utm_medium=unknown&utm_campaign=unknown";

/// The analytics collector is on the gateway's host.
std::string collectorUrl(const std::string& gatewayUrl) {
    // Searching from behind the "//" skips the scheme's own slashes, so the next "/" ends the
    // host. An address without a path has none; `find` then gives npos, `substr` keeps the whole
    // text and "/api" follows the host directly.
    const std::size_t host = gatewayUrl.find("//") + 2;
    return gatewayUrl.substr(0, gatewayUrl.find('/', host)) + "/api";
}

void callIfRegistered(const EventType<>& name) {
    // Asked first, so that the overlay can be shown and hidden while nobody has registered the
    // event.
    if (PublicChannel::getInstance().eventExist(name))
        PublicChannel::getInstance().callEvent(name);
}

} // namespace

Ref<Whiskora_mobile> Whiskora_mobile::launch(Runtime& runtime, const std::string& gatewayUrl) {
    // These globals are written before the component is made, so its setup and boot already find
    // them filled.
    Consts::DEBUG = runtime.options().debug;
    // Stands for a desktop run; on a phone `startMobileServices` chooses again.
    Consts::APP_ID = APP_ID_IOS;
    Consts::INSIGHT_SENDING_DELAY = 0;
    Consts::INSIGHT_SERVICE_URL = collectorUrl(gatewayUrl);
    SystemProperties::probeUrl = gatewayUrl;
    // Only the component's own copy is given a closing slash. The probe address keeps the text as
    // it was passed in.
    return Display::overlay().addChild(
        make<Whiskora_mobile>(gatewayUrl.ends_with('/') ? gatewayUrl : gatewayUrl + "/"));
}

Whiskora_mobile::Whiskora_mobile(std::string gatewayUrl)
    : BFWComponentQueueCanvas(make<Whiskora_mobilePreloader>()), _gatewayUrl(std::move(gatewayUrl)) {}

void Whiskora_mobile::setUp() {
    BFWComponentQueueCanvas::setUp();
    PublicChannel& channel = PublicChannel::getInstance();
    // The tube fills at its own pace, whatever is reported.
    channel.addEvent(PublicChannel::UPDATE_PRELOADER, [] {});
    channel.addEvent(PublicChannel::SHOW_LOADING, callback(&Whiskora_mobile::showLoading));
    channel.addEvent(PublicChannel::HIDE_LOADING, callback(&Whiskora_mobile::hideLoading));
    // Holds from setup onwards; nothing in this class switches it off again.
    Device::current().setKeepAwake(true);
}

Whiskora_mobilePreloader& Whiskora_mobile::loadingScreen() const {
    // The cast is unchecked. It holds because the constructor hands the base a preloader of this
    // very class.
    return static_cast<Whiskora_mobilePreloader&>(*preloader);
}

void Whiskora_mobile::onInitializeContext() {
    loadingScreen().init();
    // The context is not created on this path: `startMobileServices` does it as its last step, so
    // each path creates it once.
    if (SystemProperties::isMobileDevice())
        return SystemProperties::initialize(this, callback(&Whiskora_mobile::startMobileServices));
    SystemProperties::initialize(this);
    createContext();
}

void Whiskora_mobile::startMobileServices() {
    Consts::APP_ID = SystemProperties::isDeviceANDROID() ? APP_ID_ANDROID : APP_ID_IOS;
    ManagerMoPub::getInstance().initialize(Consts::DEBUG, Datas::MoPub_testMode);
    ManagerAdColony::getInstance().initialize(Consts::DEBUG);
    // The local adverts reach the game's drawing and reward code through these two hooks.
    LocalAdverts::drawCard = &drawAdvertCard;
    LocalAdverts::creditReward = &creditVideoReward;
    ManagerWhiskoraGC::initialize();
    startCrashReports();
    startTracking();
    constexpr bool EVEN_IF_STARTED = true;
    // The flag covers an application that has already started by now. If that start were missed,
    // neither the start event nor the traffic source would be recorded for it.
    SystemProperties::addOnStartListener(callback(&Whiskora_mobile::onStart), EVEN_IF_STARTED);
    SystemProperties::addOnStopListener(callback(&Whiskora_mobile::onStop));
    // Last, so that the application id is chosen and the services are set up before the boot event
    // goes out.
    createContext();
}

void Whiskora_mobile::startCrashReports() {
    CrashReporter* reporter = CrashReporter::current();
    if (!reporter)
        return;
    reporter->setDebugMode(Consts::DEBUG);
    reporter->start();
    reporter->setUserIdentifier(SystemProperties::deviceID());
}

void Whiskora_mobile::startTracking() {
    sourcetracking::SourceTracking& install = sourcetracking::SourceTracking::getInstance();
    // Both listeners are added before `initialize`, so that an install announced during that call
    // is not missed.
    install.addEventListener(sourcetracking::SourceTrackingEvent::APPLICATION_INSTALL,
                             callback(&Whiskora_mobile::onInstall));
    install.addEventListener(sourcetracking::SourceTrackingEvent::APPLICATION_INSTALL_TRACKED,
                             callback([](Whiskora_mobile& self) { Log::i("install tracked", &self); }));
    install.initialize(Consts::DEBUG);
    adjustio::AdjustIO::getInstance().initialize(Datas::ADJUST_APP_TOKEN, Consts::DEBUG);
    notification::PushNotification::getInstance().addEventListener(
        notification::PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT,
        callback(&Whiskora_mobile::onComingFromNotification));
}

void Whiskora_mobile::onInstall(const sourcetracking::SourceTrackingEvent& event) {
    // A missing source and an empty one are treated alike. The optional is dereferenced only when
    // it holds text that is not empty.
    const std::string source = event.utm().value_or("").empty() ? UNKNOWN_INSTALL_SOURCE : *event.utm();
    TrackerManager::getInstance().trackInsightsEID(EVENT_INSTALL, InsightsSourceDatasBuilder::build(source));
    sourcetracking::SourceTracking::getInstance().notifyInstallationTracking();
}

void Whiskora_mobile::onComingFromNotification(const notification::PushNotificationEvent& event) {
    // The present source is passed along as the fallback. A notification without parameters leaves
    // it as it is, and the event below then reports that source.
    if (event.parameters)
        Consts::TRAFFIC_SOURCE = URLUtil::extractUTMFromObject(*event.parameters, Consts::TRAFFIC_SOURCE);
    TrackerManager::getInstance().trackInsightsEID(EVENT_SOURCE,
                                                   InsightsSourceDatasBuilder::build(Consts::TRAFFIC_SOURCE));
}

void Whiskora_mobile::onStop() {
    adjustio::AdjustIO::getInstance().onStop();
}

void Whiskora_mobile::createContext() {
    TrackerManager::debug = Consts::DEBUG;
    // Sent before the context is made, so it precedes whatever the boot itself reports.
    TrackerManager::getInstance().trackInsightsEID(EVENT_BOOT);
    context = make<Whiskora_mobileContext>(this, _gatewayUrl);
}

void Whiskora_mobile::onStart(const std::vector<std::string>& arguments) {
    // Each start replaces the shared source with that of its own arguments. The local copy keeps
    // this start's value even if a notification changes the shared one further down.
    const std::string source = Consts::TRAFFIC_SOURCE =
        URLUtil::extractUTMFromObject(Value::listOf(arguments), URLUtil::DEFAULT_UTM);
    TrackerManager& tracker = TrackerManager::getInstance();
    tracker.trackInsightsEID(EVENT_START, InsightsConnectionDatasBuilder::build(Device::applicationVersion(), source));
    // A special source is reported at once. Otherwise the launch may have come from a
    // notification, and `onComingFromNotification` then does the reporting, so one start does not
    // send both.
    if (URLUtil::isSpecialUTM(source))
        tracker.trackInsightsEID(EVENT_SOURCE, InsightsSourceDatasBuilder::build(source));
    else
        notification::PushNotification::getInstance().checkIfComingFromNotification();
    adjustio::AdjustIO::getInstance().onStart();
}

void Whiskora_mobile::showLoading() {
    // Until the tube is full the preloader is still the loading screen, so the request is dropped,
    // not kept for later. With an overlay already up a second is not stacked on it. Requests are
    // not counted: after two shows, one hide takes the overlay away.
    if (!loadingScreen().complete() || _overlay)
        return;
    callIfRegistered(PublicChannel::DESACTIVE);
    _overlay = addSprite(this);
    _overlay->setName("loadingOverlay");
    // The size is read when the overlay is shown, and the quad is half transparent, so the game
    // stays visible beneath.
    addQuad(_overlay, stageRect(), BLACK, 0.5);
    const auto spinner = addAt(_overlay, makeSpinnerImage(), wholeHalf(stageWidth()), wholeHalf(stageHeight()));
    scaleToWidth(spinner, stageWidth() / 17);
    tween(spinner, 1).to(prop::rotation, radians(360)).repeat(0);
}

void Whiskora_mobile::hideLoading() {
    // Called whether or not an overlay is up, so it also follows a show that was dropped.
    callIfRegistered(PublicChannel::REACTIVE);
    // The reference must be emptied as well as the sprite destroyed, because `showLoading` takes a
    // set `_overlay` to mean that one is showing.
    destroyAndReset(_overlay);
}

} // namespace game
