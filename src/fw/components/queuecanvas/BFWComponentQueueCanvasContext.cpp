/*
 * Starts the application once its canvas is on a stage: it records the stage's size, prepares the
 * system properties, maps the boot commands and dispatches the first event. From there the work is
 * driven by events, each handled by the command mapped to it. Launch parameters from the canvas
 * are copied into Consts just before that first event, so the commands see the final settings.
 */
#include "fw/components/queuecanvas/BFWComponentQueueCanvasContext.h"

#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWComponentQueueCanvas.h"
#include "fw/components/queuecanvas/BFWLoadQueue.h"
#include "fw/components/queuecanvas/BootCommands.h"
#include "fw/core/events/BFWEvent.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/display/Stage.h"
#include "platform/mvc/CommandMap.h"

namespace fw {
namespace {

/// In the order they are applied: "swfVersion" wins over "version".
constexpr std::pair<const char*, std::string*> TEXT_PARAMETERS[] = {
    {"cloudPath", &Consts::CLOUD_SERVICE_URL},
    {"cloudServiceName", &Consts::CLOUD_SERVICE_NAME},
    {"insightPath", &Consts::INSIGHT_SERVICE_URL},
    {"amfPath", &Consts::REMOTE_SERVICE_URL},
    {"gamePath", &Consts::BASE_URL},
    {"networkPath", &Consts::NETWORK_PATH},
    {"accessToken", &Consts::ACCESS_TOKEN},
    {"auid", &Consts::USER_AUID},
    {"nid", &Consts::USER_NID},
    {"id", &Consts::ID},
    {"version", &Consts::VERSION},
    {"swfVersion", &Consts::VERSION},
    {"locale", &Consts::LOCALE},
    {"source", &Consts::TRAFFIC_SOURCE},
};

void copyIntoConsts(const LaunchParameters& parameters) {
    const auto valueOr = [&](const char* name, const std::string& fallback) {
        return parameters.contains(name) ? parameters.at(name) : fallback;
    };
    // A parameter that is present but empty still replaces the default; only an absent one keeps
    // it.
    for (const auto& [name, setting] : TEXT_PARAMETERS)
        *setting = valueOr(name, *setting);
    if (parameters.contains("appId"))
        Consts::APP_ID = Value(parameters.at("appId")).toInt();
    // Must follow the loop, which settles VERSION. With version "1", swfVersion "2" and no
    // mp3Version, VERSION and then MP3_VERSION become "2".
    Consts::MP3_VERSION = valueOr("mp3Version", Consts::VERSION);
    Consts::XML_VERSION = valueOr("xmlVersion", Consts::VERSION);
}

} // namespace

void BFWComponentQueueCanvasContext::setUp() {
    ApplicationModuleContext::setUp();
    // The view must already be on a stage, as it is when the canvas makes its context in
    // onInitializeContext. The size is read once; a later resize does not change it here.
    const Stage& stage = *contextView()->stage();
    Consts::WIDTH = stage.stageWidth();
    Consts::HEIGHT = stage.stageHeight();
    initializeStartup();
}

void BFWComponentQueueCanvasContext::initializeStartup() {
    // On a mobile device the boot is left to the callback, so setUp may return before it has run.
    // In the other cases boot() is called directly below.
    if (Consts::ENABLE_SYSTEM_PROPERTIES && SystemProperties::isMobileDevice())
        return SystemProperties::initialize(contextView().get(), callback(&BFWComponentQueueCanvasContext::boot));
    if (Consts::ENABLE_SYSTEM_PROPERTIES)
        SystemProperties::initialize(contextView().get());
    boot();
}

void BFWComponentQueueCanvasContext::mapBootCommands() {
    commandMap().mapEvent<BFWLoadConfig>(BFWEvent::LOAD_APPLICATION_CONFIG);
    commandMap().mapEvent<BFWLoadQueue>(BFWEvent::APPLICATION_CONFIG_LOADED);
    commandMap().mapEvent<BFWInitializeCloudService>(BFWEvent::INITIALIZE_CLOUD_SERVICE);
    commandMap().mapEvent<BFWInitializeRemoteService>(BFWEvent::INITIALIZE_REMOTE_SERVICE);
    moduleCommandMap().mapEvent<BFWMonitorProgress>(BFWLoadingEvent::PROGRESS);
}

void BFWComponentQueueCanvasContext::boot() {
    // The mappings have to exist before the event at the end is dispatched, or no command would
    // answer it and loading would not begin.
    mapBootCommands();
    moduleCommandMap().mapEvent<BFWModuleReady>(BFWEvent::APPLICATION_MODULE_READY);
    if (const auto canvas = as<BFWComponentQueueCanvas>(contextView()); canvas && canvas->embeddingParameters())
        copyIntoConsts(*canvas->embeddingParameters());
    eventDispatcher().dispatchEvent(BFWEvent::LOAD_APPLICATION_CONFIG);
}

} // namespace fw
