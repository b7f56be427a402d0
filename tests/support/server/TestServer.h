// The local server on real loopback ports, in simulated time, with the game's own cards and bosses; and a player who
// calls it as the game does.
//
//     TestServer server;
//     TestPlayer ann = server.logIn("ann", {.boss = 7, .credit1 = 100});
//     EXPECT_EQ(ann.call("buyBonus", {1, 1}), false);
//     EXPECT_EQ(server.account(ann).credit1, 100);
#pragma once

#include "server/LocalServer.h"
#include "server/store/Account.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

namespace test {

inline constexpr std::string_view SIGNING_STRING = "aSigningStringForTests";

/// Calls a gateway. It is anonymous until it has logged in.
struct TestPlayer {
    std::string gatewayUrl;
    std::string signingString{SIGNING_STRING};
    std::string sessionId;
    std::string token;
    int id = 0;
    /// The loopback address that its calls come from; empty for the system's choice, 127.0.0.1.
    std::string from;

    /// The result; for a fault, the text "fault " and its code; undefined when no answer came.
    platform::Value call(std::string_view name, platform::Value::List arguments = {}) const;
    /// Takes over the session of a login call's answer, and gives the player record.
    platform::Value adopt(const platform::Value& login);
};

class TestServer {
public:
    /// Null for the game's own content.
    explicit TestServer(std::shared_ptr<const server::Catalogue> catalogue = nullptr);

    server::LocalServer* operator->() { return &*_server; }
    const server::Catalogue& catalogue() const { return *_options.catalogue; }
    const server::ServerOptions& options() const { return _options; }

    /// With a device id; `preset` applies when that makes a new account.
    TestPlayer logIn(const std::string& deviceId, const server::AccountPreset& preset = {},
                     const std::string& from = {});

    /// A copy of what the store holds now.
    server::Account account(const TestPlayer& player);
    void change(const TestPlayer& player, const std::function<void(server::Account&)>& edit);

    /// On the same ports and data.
    void restart();

private:
    TemporaryFolder _folder;
    server::ServerOptions _options;
    std::optional<server::LocalServer> _server;
};

/// The cards and bosses as their sources have them, so that a test needs no baked content.
server::Catalogue sourceCatalogue();

} // namespace test
