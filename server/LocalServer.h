// The game server and the duel server as one thing to start. `whiskora-server` runs it alone; the game and its
// scripted runs host it in their own process:
//
//     auto server = LocalServer::start({.dataDirectory = Folders::data() / "server"});
//     if (!server) return fail(server.error());
//     options.serverUrl = server->gatewayUrl();
//
// It needs no driving of its own: `Loop::poll` serves it, its timers follow the wall clock, simulated or not, and
// `Loop::busy` holds while anything is in flight between it and a game in the same process.
#pragma once

#include "platform/data/Result.h"
#include "server/store/AccountPreset.h"

#include <filesystem>
#include <memory>

namespace server {

struct Catalogue;
class CallWatch;
class DuelServer;
class Store;

struct ServerOptions {
    std::filesystem::path dataDirectory;
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    int duelPort = 0;
    /// Empty for the one that `loadSigningString` gives.
    std::string signingString;
    /// Null for the cards and bosses of the content folder.
    std::shared_ptr<const Catalogue> catalogue;
    /// Bounds what each address may have for nothing, such as new accounts; `hostForGame` turns them off, since its
    /// server hosts one player.
    bool boundPerAddress = true;
};

/// Serves until it is destroyed.
class LocalServer {
public:
    /// The failure is one line, fit for standard error. A damaged store is named, and left as it is.
    static platform::Result<LocalServer> start(ServerOptions options);
    /// Beside the game's own saves. Throws the failure, as a sentence for the player: `platform::DamagedFile` for a
    /// damaged store, which the player may choose to set aside.
    static LocalServer hostForGame(ServerOptions options = {});
    /// Where `hostForGame` keeps its accounts.
    static std::filesystem::path storeForGame();

    LocalServer(LocalServer&& other) noexcept;
    LocalServer& operator=(LocalServer&& other) noexcept;
    ~LocalServer();

    /// Ends with a slash. The analytics collector is "api" under the same host.
    std::string gatewayUrl() const;
    int port() const;
    int duelPort() const;

    /// The next account that a login creates starts as `preset` says, whatever its device id.
    void prepareAccount(const AccountPreset& preset);
    /// Every account that a login creates from now on, unless `prepareAccount` says otherwise.
    void prepareEveryAccount(const AccountPreset& preset);

    /// For tests and tools that look at the accounts behind the gateway's back.
    Store& store();
    /// For those that steer the answers of remote calls, or cut the duel links.
    CallWatch& calls();
    DuelServer& duels();

private:
    struct Services;
    static platform::Result<LocalServer> launch(ServerOptions options);
    explicit LocalServer(std::unique_ptr<Services> services);

    std::unique_ptr<Services> _services;
};

} // namespace server
