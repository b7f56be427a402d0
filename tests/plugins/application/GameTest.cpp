/*
 * Sets up the game's context without a display and puts a scripted service in place of the remote
 * one. Calls made by the commands are queued together with their callbacks instead of being sent.
 * A test takes them out with takeCall, oldest first, and answers or fails them whenever it likes,
 * which lets it look at the state in between.
 */
#include "tests/plugins/application/GameTest.h"

#include "fw/Consts.h"
#include "fw/core/services/IRemoteService.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/device/Device.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/EmbeddedFiles.h"
#include "utils/popup/PopupManager.h"

namespace game {

class ScriptedService : public IRemoteService {
public:
    explicit ScriptedService(std::deque<GameTest::Call>& calls) : _calls(calls) {}

    void connect(const std::string& url, Callback<Value>, Callback<>) override { _url = url; }
    // Keeps both callbacks for the test to use later, so nothing is answered before the caller
    // gets control back.
    void call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError, Callback<>,
              const Value::List& arguments) override {
        _calls.push_back({_url, method, arguments, onComplete, onError});
    }

private:
    std::deque<GameTest::Call>& _calls;
    std::string _url;
};

GameTest::GameTest() {
    setenv("WHISKORA_SIGNING_STRING", "test", 1);
    Folders::setData(folder.path());
    Device::install(DeviceProfile::of(DeviceKind::Android));
    SystemProperties::initialize(nullptr);
    gateway = server::LocalServer::hostForGame();

    XMLManager::CONFIG = embeddedXml("xml/app-config.xml");
    XMLManager::FW_CONFIG = Xml::element("fw");
    // Needs the gateway to be hosted already, because its address goes into the configuration.
    XMLManager::FW_CONFIG.appendChild("services")
        .appendChild("service")
        .setAttribute("type", "remote.amf-mobile")
        .setText(gateway->gatewayUrl());
    Consts::APP_ID = 162;

    PublicChannel& channel = PublicChannel::getInstance();
    channel.addEvent(PublicChannel::SHOW_LOADING, [&] { overlayShown = true; });
    channel.addEvent(PublicChannel::HIDE_LOADING, [&] { overlayShown = false; });
    channel.addEvent(PublicChannel::SHOW_SIMPLE_LOADING, [] {});
    // Has to call back at once: no overlay exists here, and code waiting for it to disappear would
    // never go on.
    channel.addEvent(PublicChannel::HIDE_SIMPLE_LOADING, [](const Callback<>& onHidden) { onHidden(); });

    PopupManager::getInstance().setEnableFunction([] {});

    context = make<ApplicationContext>();
    context->injector().mapValue<IRemoteService>(std::make_shared<ScriptedService>(calls));
    ServicesMonitor::getInstance().start(Config::gatewayUrl(), nullptr, nullptr);
    Loop::runFor(0);
}

GameTest::~GameTest() {
    // The monitor is a singleton and would otherwise keep running after the context is gone.
    ServicesMonitor::getInstance().stop();
    context->destroy();
}

// Throws when the queue is empty, but a wrong name only records a failure and the call is still
// handed out. For "unlockNextMap" the full method must be "MobileService.1.3.1.unlockNextMap".
GameTest::Call GameTest::takeCall(const std::string& name) {
    if (calls.empty())
        throw std::runtime_error("no call was made, where " + name + " was expected");
    const Call call = calls.front();
    calls.pop_front();
    EXPECT_EQ(call.method, "MobileService.1.3.1." + name);
    return call;
}

} // namespace game
