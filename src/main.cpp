/*
 * Starts the runtime, then has the saves checked, and launches the game from the callback given to
 * that check.
 */
#include "Whiskora_mobile.h"
#include "platform/device/Runtime.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "plugins/application/managers/DamagedSaves.h"
#include "server/LocalServer.h"

using namespace platform;

namespace {

// A missing or undecodable picture leaves the window's icon as it is.
void setIcon(Window& window) {
    if (const auto bytes = readFile(Folders::content() / "images/icon.png"))
        if (const std::optional<Bitmap> icon = Bitmap::decode(*bytes))
            window.setIcon(*icon);
}

} // namespace

int main(int argc, char** argv) {
    // Declared outside the callback so that a hosted server lives until `Runtime::main` has
    // returned.
    std::optional<server::LocalServer> ownServer;
    return Runtime::main(argc, argv, [&](Runtime& runtime) {
        setIcon(runtime.window());
        game::DamagedSaves::HostServer hostServer;
        // With a server URL in the options, `hostServer` stays empty and the launch uses that URL.
        if (runtime.options().serverUrl.empty())
            hostServer = [&ownServer] { ownServer = server::LocalServer::hostForGame(); };
        game::DamagedSaves::check(runtime, hostServer, [&runtime, &ownServer] {
            game::Whiskora_mobile::launch(runtime, ownServer ? ownServer->gatewayUrl() : runtime.options().serverUrl);
        });
    });
}
