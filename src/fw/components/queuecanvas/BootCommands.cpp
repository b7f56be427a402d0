/*
 * Runs the short steps around the main queue: fetching the configuration, connecting the services
 * and driving the preloader. BFWLoadConfig stores the parsed file in XMLManager::FW_CONFIG before
 * it announces it, because BFWLoadQueue reads its lists from there. BFWModuleReady shares its
 * static total with BFWLoadQueue, which raises it.
 */
#include "fw/components/queuecanvas/BootCommands.h"

#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWAbstractPreloader.h"
#include "fw/core/events/BFWEvent.h"
#include "fw/core/services/cloud/ICloudService.h"
#include "fw/tools/loaders/BFWQueueLoader.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/loggers/Log.h"
#include "platform/ProcessState.h"
#include "platform/device/Runtime.h"
#include "platform/time/Timer.h"

namespace fw {
namespace {

constexpr const char* CONFIG_QUEUE = "fwConfigQueue";
constexpr const char* CONFIG_ITEM = "fwConfig";
constexpr double PRELOADER_LINGER_SECONDS = 0.5;

std::string configUrl() {
    return Consts::BASE_URL + Consts::XML_PATH + Consts::FRAMEWORK_CONFIG_XML;
}

} // namespace

void BFWLoadConfig::execute() {
    auto& loader = BFWQueueLoader::getInstance();
    loader.createQueue(CONFIG_QUEUE);
    loader.addQueueHandlers(CONFIG_QUEUE, callback(&BFWLoadConfig::onFWConfigLoaded), nullptr,
                            callback(&BFWLoadConfig::onFWConfigError));
    loader.append(CONFIG_QUEUE, configUrl(), CONFIG_ITEM, 0);
    loader.startQueue(CONFIG_QUEUE);
}

void BFWLoadConfig::onFWConfigLoaded() {
    const Xml config = BFWQueueLoader::getInstance().getContent(CONFIG_QUEUE, CONFIG_ITEM).xml;
    // Returning without the dispatch is what ends the boot here; onFWConfigError only logs.
    if (!config)
        return Runtime::showFatalError("The file " + configUrl() + " is missing or damaged.");
    Log::i("Info : onFWConfigLoaded", this);
    XMLManager::FW_CONFIG = config;
    dispatch(BFWEvent::APPLICATION_CONFIG_LOADED);
}

void BFWLoadConfig::onFWConfigError(const LoaderEvent& event) {
    Log::e("Error : onFWConfigError -> " + event.text, this);
}

void BFWInitializeCloudService::execute() {
    Log::i("Info : Cloud Service Connection start", this);
    inject<ICloudService>().connect(Consts::CLOUD_SERVICE_URL, [](const Value& message) {
        Log::e("Error : Cloud Service Connection : " + message.toText(), typeid(BFWInitializeCloudService));
    });
}

void BFWInitializeRemoteService::execute() {
    Log::i("Info : Remote Service Connection start", this);
    // The handlers copy this caller instead of capturing the command itself, as they may run after
    // execute has returned.
    const LogCaller caller(this);
    inject<IRemoteService>().connect(
        Consts::REMOTE_SERVICE_URL,
        [caller](const Value& message) { Log::e("Error : Remote Service Connection : " + message.toText(), caller); },
        [caller] { Log::e("Error : Remote Service Connection -> Aucune connexion disponible", caller); });
}

void BFWMonitorProgress::execute(int progress) {
    if (const auto preloader = findPreloader())
        preloader->update(progress);
}

void BFWModuleReady::execute() {
    ++modules;
    Log::i("Info : BFWModuleReady :: " + std::to_string(modules) + " / " + std::to_string(total), this);
    // With a total of 3, the first two calls stop here and the third goes on. A further call makes
    // 4, which is unequal again, so READY is not repeated while the total stays 3.
    if (modules != total)
        return;
    if (const auto preloader = findPreloader())
        preloader->hide();
    // READY goes out without waiting for this; the hidden preloader stays a child of the view for
    // another half second.
    Timer::after(PRELOADER_LINGER_SECONDS, callback(&BFWModuleReady::removePreloader));
    dispatchToModules(BFWApplicationEvent::READY);
}

void BFWModuleReady::removePreloader() {
    // Looked up afresh, since it may have gone in the meantime.
    if (const auto preloader = findPreloader())
        preloader->removeFromParent();
}

namespace {

// Only the call matters: the comma operator drops its result, and the constant gives it a place to
// run during static initialisation.
const bool kept = (platform::ProcessState::keep(BFWModuleReady::modules, BFWModuleReady::total), true);

} // namespace

} // namespace fw
