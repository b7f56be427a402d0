#include "Whiskora_mobile.h"
#include "platform/device/Runtime.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "server/LocalServer.h"

using namespace platform;

namespace {

void setIcon(Window& window) {
    if (const auto bytes = readFile(Folders::content() / "images/icon.png"))
        if (const std::optional<Bitmap> icon = Bitmap::decode(*bytes))
            window.setIcon(*icon);
}

} // namespace

int main(int argc, char** argv) {
    std::optional<server::LocalServer> ownServer;
    return Runtime::main(argc, argv, [&](Runtime& runtime) {
        setIcon(runtime.window());
        if (runtime.options().serverUrl.empty()) {
            // A server that cannot start, for its store or its cards, leaves nothing to play.
            try {
                ownServer = server::LocalServer::hostForGame();
            } catch (const std::exception& error) {
                return Runtime::showFatalError(error.what());
            }
        }
        game::Whiskora_mobile::launch(runtime, ownServer ? ownServer->gatewayUrl() : runtime.options().serverUrl);
    });
}
