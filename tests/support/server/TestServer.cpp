/*
 * Runs a LocalServer inside the test on a temporary data folder, with simulated time and a fixed
 * random seed. A TestPlayer reaches it through signed gateway calls and settles the loop to get
 * each answer, while account and change go straight to the store in a transaction. The options
 * outlive each server, so restart can start the next one from them.
 */
#include "tests/support/server/TestServer.h"

#include "platform/net/RemoteConnection.h"
#include "platform/storage/Files.h"
#include "platform/storage/SigningString.h"
#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "server/Catalogue.h"
#include "server/store/Store.h"

namespace test {

using namespace server;

namespace {

constexpr std::int64_t START_MS = 1'700'000'000'000;

// The path is relative, so the test must run from the folder that holds content.
Xml sourceDocument(const std::string& name) {
    return *Xml::parse(asText(*readFile("content/data/" + name)));
}

} // namespace

Catalogue sourceCatalogue() {
    return {CardDefinitions(sourceDocument("Cards.xml")),
            Campaign(sourceDocument("maps.xml"), sourceDocument("boss.xml"))};
}

Value TestPlayer::call(std::string_view name, Value::List arguments) const {
    // The stamp is read once because the t parameter and the signature in h must agree. With the
    // session abc the path ends in 162/sid/abc; without one it ends in 162/.
    const std::string stamp = std::to_string(WallClock::nowMs());
    const RemoteConnection connection(fmt::format("{}162/{}?sid=0&t={}&h={}", gatewayUrl,
                                                  sessionId.empty() ? "" : "sid/" + sessionId, stamp,
                                                  signStamp(stamp, signingString)),
                                      from);
    // The callbacks share ownership of the result, so one that runs after this call has returned
    // still writes to a living value.
    const auto answer = std::make_shared<Value>();
    connection.call("MobileService.1.3.1." + std::string(name), std::move(arguments),
                    {[answer](const Value& result) { *answer = result; },
                     [answer](const Value& fault) { *answer = "fault " + fault["code"].toText(); }});
    EXPECT_TRUE(Loop::settle());
    return *answer;
}

Value TestPlayer::adopt(const Value& login) {
    token = login.at(0).toText();
    sessionId = login.at(1).toText();
    id = login.at(2)["auid"].toInt();
    return login.at(2);
}

// _folder is declared before the other members, so its path is ready here and it is removed only
// after the server has gone.
TestServer::TestServer(std::shared_ptr<const Catalogue> catalogue)
    : _options{.dataDirectory = _folder.path(),
               .signingString = std::string(SIGNING_STRING),
               .catalogue = catalogue ? std::move(catalogue) : std::make_shared<Catalogue>(sourceCatalogue())} {
    // A clock that the test has already simulated keeps its time.
    if (!WallClock::simulated())
        WallClock::simulate(START_MS);
    Random::shared().seed(1);
    restart();
}

void TestServer::restart() {
    // The old server has to let go of the ports and the data before the next one takes them.
    _server.reset();
    _server = *LocalServer::start(_options);
    // The ports in use are written back, so that a later restart asks for the same ones.
    _options.port = _server->port();
    _options.duelPort = _server->duelPort();
}

TestPlayer TestServer::logIn(const std::string& deviceId, const AccountPreset& preset, const std::string& from) {
    // The preset has to be in place before the call, since the login itself may make the account.
    _server->prepareAccount(preset);
    TestPlayer player{.gatewayUrl = _server->gatewayUrl(), .from = from};
    player.adopt(player.call("loginWithDid", {deviceId, "android"}));
    return player;
}

Account TestServer::account(const TestPlayer& player) {
    return Transaction(_server->store()).get(player.id);
}

void TestServer::change(const TestPlayer& player, const std::function<void(Account&)>& edit) {
    Transaction transaction(_server->store());
    edit(transaction.get(player.id));
    transaction.commit();
}

} // namespace test
