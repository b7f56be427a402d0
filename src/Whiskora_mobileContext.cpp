/*
 * Runs the boot as a chain of events. `initializeStartup` registers everything and then asks for
 * the configuration; once that is loaded, the gateway address is put into it. `INITIALIZE` creates
 * the application, whose ready call is passed on to the modules, and that in turn announces
 * `READY` and retires the preloader.
 */
#include "Whiskora_mobileContext.h"

#include "Whiskora_mobilePreloader.h"
#include "fw/Consts.h"
#include "fw/core/events/BFWEvent.h"
#include "fw/core/modules/ModuleCommand.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/loaders/XMLManager.h"
#include "platform/mvc/CommandMap.h"
#include "platform/time/Timer.h"
#include "plugins/application/Application.h"

namespace game {
namespace {

/// Starts the application, and tells the modules when it is ready.
class CmdCanvasReady : public ModuleCommand {
public:
    void execute() {
        // Registered before the application is made, so that a ready call during its construction
        // is heard.
        PublicChannel::getInstance().addEvent(PublicChannel::APP_READY, callback(&CmdCanvasReady::moduleReady));
        context().injector().mapValue(make<Application>());
    }

private:
    void moduleReady() { dispatchToModules(BFWEvent::APPLICATION_MODULE_READY); }
};

/// Stands in for the framework's command of this name. The game is the only module.
class BFWModuleReady : public ModuleCommand {
public:
    void execute() {
        constexpr double GRACE_SECONDS = 0.5;
        // Only the removal waits for the half second; `READY` goes out at once, while the
        // preloader still covers the screen.
        Timer::after(GRACE_SECONDS, callback(&BFWModuleReady::removePreloader));
        dispatchToModules(BFWApplicationEvent::READY);
    }

private:
    void removePreloader() {
        const auto preloader = as<Whiskora_mobilePreloader>(findPreloader());
        // The preloader sends `COMPLETE` once, in the frame that fills the tube. A listener added
        // after that would wait for ever, so a full tube is tested for first.
        if (preloader->complete())
            preloader->destroy();
        else
            preloader->addEventListener(Whiskora_mobilePreloader::COMPLETE, callbackOn(preloader, &Object::destroy));
    }
};

} // namespace

void Whiskora_mobileContext::initializeStartup() {
    Consts::ENABLE_EVENTMAP_FIX = true;
    eventDispatcher().addEventListener(BFWEvent::APPLICATION_CONFIG_LOADED,
                                       callback(&Whiskora_mobileContext::useOwnGateway));
    mapBootCommands();
    moduleCommandMap().mapEvent<CmdCanvasReady>(BFWApplicationEvent::INITIALIZE);
    moduleCommandMap().mapEvent<BFWModuleReady>(BFWEvent::APPLICATION_MODULE_READY);
    // Must stay last: it sets the chain going, and the listener and mappings above have to be in
    // place by then.
    eventDispatcher().dispatchEvent(BFWEvent::LOAD_APPLICATION_CONFIG);
}

void Whiskora_mobileContext::useOwnGateway() {
    // Changes the loaded document in memory, which is why it waits for the loaded event.
    XMLManager::FW_CONFIG.child("services").childWith("service", "type", "remote.amf-mobile").setText(_gatewayUrl);
}

} // namespace game
