/*
 * Starts the game against its local server and keeps the application context for the tests. The
 * data folder, stage size and device are set before the root is added and launched, and the
 * context is looked up only after five seconds of loop time, once the root node can be found.
 */
#include "tests/plugins/application/RunningGameTest.h"

#include "Whiskora_mobile.h"
#include "platform/device/Device.h"
#include "platform/display/TouchRouter.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "plugins/application/ApplicationGpu.h"

namespace game {

RunningGameTest::RunningGameTest() : RunningGameTest(Display::DEFAULT_SIZE, "en-US") {}

RunningGameTest::RunningGameTest(PixelSize stageSize, const std::string& language) {
    setenv("WHISKORA_SIGNING_STRING", "test", 1);
    Folders::setData(folder.path());
    Display::setSize(stageSize);
    Device::install(DeviceProfile::of(DeviceKind::Android, language));
    Loop::runFor(0);
    server = server::LocalServer::hostForGame();
    Display::overlay().addChild(make<Whiskora_mobile>(server->gatewayUrl()));
    Device::current().launch({});
    Loop::runFor(5);
    context = find<ApplicationGpu>("root")->context();
}

void RunningGameTest::tap(const Node& node) {
    Display::touches().tap(node.stageBounds().center());
}

} // namespace game
