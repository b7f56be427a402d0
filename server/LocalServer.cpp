/*
 * Assembles the store, the gateway and the duel server behind one movable handle. Both ways in,
 * `start` and `hostForGame`, go through `launch`, which locks the data folder, fills in missing
 * options, opens the store, builds `Services` and then listens. The gateway and the duel server
 * share the store and catalogue that `Services` owns, so its member order and teardown order
 * matter.
 */
#include "server/LocalServer.h"

#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/SigningString.h"
#include "server/duel/DuelServer.h"
#include "server/gateway/Gateway.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr const char* STORE_FILE = "server.db";

// Only what the caller left out is loaded, so a given signing string or catalogue is used as it
// is.
Status fillInDefaults(ServerOptions& options) {
    if (options.signingString.empty()) {
        const auto signingString = loadSigningString();
        if (!signingString)
            return Failure{signingString.error()};
        options.signingString = *signingString;
    }
    if (!options.catalogue) {
        auto catalogue = Catalogue::load();
        if (!catalogue)
            return Failure{catalogue.error()};
        options.catalogue = std::make_shared<Catalogue>(std::move(*catalogue));
    }
    return Done{};
}

/// How a program on this machine reaches a listener on `address`.
std::string hostOf(const std::string& address) {
    // A wildcard address is one to listen on, not to connect to, so loopback stands in for it.
    // Other IPv6 addresses get the brackets that a URL needs before the port.
    if (address == "0.0.0.0")
        return "127.0.0.1";
    if (address == "::")
        return "[::1]";
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

} // namespace

// Lives on the heap and stays put, so the references between its members survive a move of the
// `LocalServer`.
struct LocalServer::Services {
    Services(ServerOptions givenOptions, FolderLock givenLock, Store givenStore)
        : options(std::move(givenOptions)), lock(std::move(givenLock)),
          store(std::move(givenStore)), gateway{.store = store,
                                                .catalogue = *options.catalogue,
                                                .signingString = options.signingString,
                                                .boundPerAddress = options.boundPerAddress},
          duels(make<DuelServer>(store, *options.catalogue)),
          web(make<HttpServer>(std::bind_front(answerRequest, std::ref(gateway)))) {
        // Set here because `duels` is built after `gateway`. The binding keeps its own `Ref` to
        // the duel server.
        gateway.notifyInbox = std::bind_front(&DuelServer::notifyInbox, duels);
    }

    ~Services() {
        // Both servers are ended while the store and gateway they refer to still exist.
        web->destroy();
        duels->destroy();
    }

    Status listen() {
        // The duel server goes first: with port 0 its real port is known only once it listens, and
        // the gateway must have it before the first request arrives.
        if (Status listening = duels->listen(options.address, options.duelPort); !listening)
            return listening;
        gateway.duelPort = duels->port();
        return web->listen(options.address, options.port);
    }

    // Members are built in this order and destroyed in reverse, so the store is gone before the
    // folder's lock is.
    ServerOptions options;
    FolderLock lock;
    Store store;
    GatewayServices gateway;
    Ref<DuelServer> duels;
    Ref<HttpServer> web;
};

Result<LocalServer> LocalServer::start(ServerOptions options) {
    try {
        return launch(std::move(options));
    } catch (const platform::DamagedFile& damage) {
        return Failure{fmt::format("{}. It is kept as it is: to start with no accounts, move it away, with its -wal "
                                   "and -shm files if there are any",
                                   damage.what())};
    }
}

Result<LocalServer> LocalServer::launch(ServerOptions options) {
    // Taken before the store is opened, so two servers never work on one folder.
    auto lock = FolderLock::acquire(options.dataDirectory);
    if (!lock)
        return Failure{lock.error()};
    if (const Status filled = fillInDefaults(options); !filled)
        return Failure{filled.error()};
    auto store = Store::open(options.dataDirectory / STORE_FILE);
    if (!store)
        return Failure{store.error()};

    auto services = std::make_unique<Services>(std::move(options), std::move(*lock), std::move(*store));
    if (const Status listening = services->listen(); !listening)
        return Failure{listening.error()};
    return LocalServer(std::move(services));
}

LocalServer LocalServer::hostForGame(ServerOptions options) {
    // `launch` appends the store's file name again, so only the folder is passed.
    options.dataDirectory = storeForGame().parent_path();
    options.boundPerAddress = false;
    // A `DamagedFile` passes through here uncaught, unlike in `start`, so the caller can tell it
    // from other failures.
    auto server = launch(std::move(options));
    if (!server)
        throw std::runtime_error(server.error());
    return std::move(*server);
}

std::filesystem::path LocalServer::storeForGame() {
    return platform::Folders::data() / "server" / STORE_FILE;
}

LocalServer::LocalServer(std::unique_ptr<Services> services) : _services(std::move(services)) {}
LocalServer::LocalServer(LocalServer&& other) noexcept = default;
LocalServer& LocalServer::operator=(LocalServer&& other) noexcept = default;
LocalServer::~LocalServer() = default;

std::string LocalServer::gatewayUrl() const {
    // Uses the port actually bound, since the one in the options may be 0.
    return fmt::format("http://{}:{}/amf/amf/appid/", hostOf(_services->options.address), port());
}

int LocalServer::port() const {
    return _services->web->port();
}

int LocalServer::duelPort() const {
    return _services->duels->port();
}

void LocalServer::prepareAccount(const AccountPreset& preset) {
    _services->gateway.nextAccount = preset;
}

void LocalServer::prepareEveryAccount(const AccountPreset& preset) {
    _services->gateway.everyNewAccount = preset;
}

Store& LocalServer::store() {
    return _services->store;
}

CallWatch& LocalServer::calls() {
    return _services->gateway.watch;
}

DuelServer& LocalServer::duels() {
    return *_services->duels;
}

} // namespace server
