#include "tools/flood/Kinds.h"

#include "tools/flood/Bombs.h"
#include "tools/flood/CrowdFloods.h"
#include "tools/flood/DuelFloods.h"
#include "tools/flood/Flooders.h"
#include "tools/flood/GatewayFloods.h"
#include "tools/flood/SocialFloods.h"
#include "tools/flood/StoreFloods.h"
#include "tools/flood/WebFloods.h"

#include "platform/data/Remoting.h"
#include "platform/time/WallClock.h"
#include "rules/DuelMessages.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace flood {
namespace {

/// Below what the server allows one address in a day.
constexpr int ACCOUNTS_PER_ADDRESS = 5;

std::string accountAddress(int index) {
    const int address = index / ACCOUNTS_PER_ADDRESS + 1;
    return fmt::format("127.1.{}.{}", address / 250, address % 250 + 1);
}

/// More links than the server holds of everybody at once.
constexpr int DUEL_LINKS = 600;
constexpr int CHALLENGERS = 200;
constexpr int CHALLENGERS_PER_ADDRESS = 4;
/// Enough rounds of the messages for one write to fill what the kernel will take.
constexpr int ROUNDS_PER_BURST = 4096;
constexpr int BOSS = 1;

std::vector<std::string> tokensOf(const std::vector<Account>& accounts) {
    std::vector<std::string> tokens;
    for (const Account& account : accounts)
        tokens.push_back(account.token);
    return tokens;
}

/// Duel clients, each logged in with an account of its own.
class DuelFlood : public Flooding {
public:
    DuelFlood(const Target& target, Flooders::Plan plan) {
        _flooders.emplace(target.server.duelPort(), std::move(plan), target.seconds);
    }

    Figures stop() override {
        const Flooders::Figures figures = _flooders->stop();
        return {{"flood_mb_written", fmt::format("{:.1f}", static_cast<double>(figures.bytesWritten) / (1 << 20))},
                {"flooders_dropped", std::to_string(figures.dropped)},
                {"flooders_held", std::to_string(figures.held)}};
    }

private:
    std::optional<Flooders> _flooders;
};

/// They ask for a room and leave it, over and over, and never read.
struct RoomFlood : DuelFlood {
    explicit RoomFlood(const Target& target)
        : DuelFlood(target, {.tokens = tokensOf(freshAccounts(target, target.clients, "flood-")),
                             .burst = repeated({rules::encodeMessage(rules::GetCurrentRoomMessage{BOSS}),
                                                rules::encodeMessage(rules::LeaveRoomMessage{})},
                                               ROUNDS_PER_BURST)}) {}
};

/// All from the flooding address, they hold their links and answer every ping, as games left open would.
struct DuelLinkFlood : DuelFlood {
    explicit DuelLinkFlood(const Target& target)
        : DuelFlood(target, {.tokens = tokensOf(freshAccounts(target, DUEL_LINKS, "link-")), .answersPings = true}) {}
};

/// From many addresses, a few links each, they ask the first honest duellist for a duel over and over, and never read.
struct ChallengeFlood : DuelFlood {
    explicit ChallengeFlood(const Target& target) : DuelFlood(target, plan(target)) {}

    static Flooders::Plan plan(const Target& target) {
        Flooders::Plan plan{
            .tokens = tokensOf(freshAccounts(target, CHALLENGERS, "challenger-")),
            .burst = repeated({rules::encodeMessage(rules::AskGameMessage{target.firstDuellist.account.id, 0})},
                              ROUNDS_PER_BURST)};
        for (int link = 0; link < CHALLENGERS; ++link)
            plan.from.push_back(fmt::format("127.0.2.{}", link / CHALLENGERS_PER_ADDRESS + 1));
        return plan;
    }
};

/// How many requests a flooder writes at once; the portraits go in one write of this many.
constexpr int SIGN_INS_AT_ONCE = 16;
constexpr int SIGN_IN_CONNECTIONS = 2;
constexpr int PIPELINED_AT_ONCE = 8;
constexpr int CALLS_PER_REQUEST = 16;
constexpr int PORTRAITS_AT_ONCE = 350;
constexpr int CHURNING_THREADS = 4;
constexpr std::size_t UPLOAD_SIZE = 30'000;
constexpr double UPLOAD_SECONDS = 3;
constexpr double UPLOAD_PATIENCE_SECONDS = 10;
constexpr double SIGN_IN_PATIENCE_SECONDS = 10;
/// For the churn to be in full swing first.
constexpr std::chrono::seconds BEFORE_UPLOAD{1};
constexpr std::string_view VICTIM = R"({"name": "Flooded Member", "password": "%s"})";

std::string repeated(const std::string& request, int times) {
    std::string batch;
    for (int time = 0; time < times; ++time)
        batch += request;
    return batch;
}

std::string signInAs(std::string_view password) {
    std::string body(VICTIM);
    body.replace(body.find("%s"), 2, password);
    return httpRequest("POST", "/social/session", body, "application/json");
}

/// Gateway connections from the flooding address, each writing one batch after another.
class WebFlood : public Flooding {
public:
    WebFlood(const Target& target, int connections, std::string batch)
        : _flooders(portOf(target.server.gatewayUrl()), connections, std::move(batch), target.seconds) {}

    Figures stop() override {
        const WebFlooders::Figures figures = _flooders.stop();
        return {{"flood_mb_written", fmt::format("{:.1f}", static_cast<double>(figures.bytesWritten) / (1 << 20))},
                {"flood_answers", std::to_string(figures.answers)},
                {"flood_answers_429", std::to_string(figures.refused)},
                {"flood_connections_closed", std::to_string(figures.closed)}};
    }

private:
    WebFlooders _flooders;
};

/// Wrong passwords for a member who exists, so that each try costs the password's digest. The first sign-in makes
/// the member, unless an earlier flood did.
std::unique_ptr<Flooding> startSignIns(const Target& target) {
    sendSlowly(portOf(target.server.gatewayUrl()), "127.0.0.1", signInAs("the right one"), 0, SIGN_IN_PATIENCE_SECONDS);
    return std::make_unique<WebFlood>(target, SIGN_IN_CONNECTIONS, repeated(signInAs("a wrong one"), SIGN_INS_AT_ONCE));
}

/// Signed, as anybody who holds the game can sign them.
std::unique_ptr<Flooding> startBombs(const Target& target) {
    const std::string path = signedTarget(target.server.gatewayUrl(), target.signingString);
    return std::make_unique<WebFlood>(
        target, target.clients, httpRequest("POST", path, referenceBomb()) + httpRequest("POST", path, textBomb()));
}

std::unique_ptr<Flooding> startPipelined(const Target& target) {
    const Account account = target.gateway.logIn("flood-pipelined");
    const std::string request =
        httpRequest("POST", signedTarget(target.server.gatewayUrl(), target.signingString, account.sessionId),
                    remoteCalls("getUser", CALLS_PER_REQUEST));
    return std::make_unique<WebFlood>(target, target.clients, repeated(request, PIPELINED_AT_ONCE));
}

std::unique_ptr<Flooding> startPortraits(const Target& target) {
    return std::make_unique<WebFlood>(
        target, 1, repeated(httpRequest("GET", "/social/Zuvo/picture?width=100&height=100"), PORTRAITS_AT_ONCE));
}

/// Connections come and go from the flooding address while the honest player sends a large record slowly.
class ChurnFlood : public Flooding {
public:
    explicit ChurnFlood(const Target& target)
        : _churners(portOf(target.server.gatewayUrl()), CHURNING_THREADS, target.seconds),
          _upload(&ChurnFlood::upload, this, target.server.gatewayUrl(), target.signingString, target.honest) {}

    Figures stop() override {
        if (_upload.joinable())
            _upload.join();
        const long opened = _churners.stop();
        return {{"churned_connections", std::to_string(opened)},
                {"upload_answered", _answered ? "yes" : "no"},
                {"upload_stored_whole", _storedWhole ? "yes" : "no"}};
    }

private:
    void upload(const std::string& url, const std::string& signingString, const Player& honest) {
        std::this_thread::sleep_for(BEFORE_UPLOAD);
        const std::string blob(UPLOAD_SIZE, 'u');
        platform::RemotingPacket packet{
            .messages = {{"MobileService.1.3.1.setData", "/1",
                          platform::Value::list({platform::Value::record({{"blob", blob}})})}}};
        const std::string target = signedTarget(url, signingString, honest.account.sessionId);
        const auto answer = sendSlowly(portOf(url), honest.from,
                                       httpRequest("POST", target, platform::asText(platform::encodeRemoting(packet))),
                                       UPLOAD_SECONDS, UPLOAD_PATIENCE_SECONDS);
        _answered = answer && resultOf(*answer) == platform::Value(true);
        const auto user = sendSlowly(portOf(url), honest.from, httpRequest("POST", target, remoteCalls("getUser", 1)),
                                     0, UPLOAD_PATIENCE_SECONDS);
        _storedWhole = user && resultOf(*user)["data"]["blob"] == platform::Value(blob);
    }

    static platform::Value resultOf(const std::string& answer) {
        const auto packet = platform::decodeRemoting(platform::asBytes(answer));
        return packet && packet->messages.size() == 1 && packet->messages[0].target.ends_with(platform::REMOTING_RESULT)
                   ? packet->messages[0].body
                   : platform::Value();
    }

    Churners _churners;
    bool _answered = false;
    bool _storedWhole = false;
    std::thread _upload;
};

template <typename Flood>
std::unique_ptr<Flooding> start(const Target& target) {
    return std::make_unique<Flood>(target);
}

} // namespace

std::vector<Account> freshAccounts(const Target& target, int count, std::string_view prefix) {
    std::vector<Account> accounts;
    for (int index = 0; index < count; ++index) {
        const Gateway gateway(target.server.gatewayUrl(), target.signingString, accountAddress(index));
        accounts.push_back(gateway.logIn(fmt::format("{}{}", prefix, index)));
    }
    return accounts;
}

const std::vector<Kind>& floodKinds() {
    static const std::vector<Kind> kinds{
        {"rooms", "logged-in duel clients ask for a room and leave it, reading nothing", &start<RoomFlood>},
        {"duellinks", "600 duel links from one address hold on, logged in, answering pings", &start<DuelLinkFlood>},
        {"challenges", "200 duel links, 4 an address from 50, ask an honest duellist for a duel, reading nothing",
         &start<ChallengeFlood>},
        {"accounts", "200 logins of new devices from one address in 20 s, then one from another address",
         &startAccountsFlood},
        {"star", "one account beats 50 new ones from 10 addresses 4 times each, each leaving after 2 cards",
         &startStarFlood},
        {"trades", "300 new accounts from 30 addresses each propose a trade to the honest player", &startTradesFlood},
        {"signins", "2 connections pipeline wrong passwords for one member", &startSignIns},
        {"signups", "100 addresses sign in under new names for 20 s, while the honest member signs in",
         &startSignUpsFlood},
        {"fictional", "after 3,800 members, sign-ins as a fictional one: 30 from one address, then from 20",
         &startFictionalSignInsFlood},
        {"guesses", "100 addresses guess one member's password for a minute; its owner signs in half-way",
         &startGuessesFlood},
        {"bombs", "connections send signed remote calls whose argument unfolds by references", &startBombs},
        {"pipelined", "connections pipeline signed requests of 16 getUser calls", &startPipelined},
        {"portraits", "one connection pipelines 350 portraits at a time", &startPortraits},
        {"churn", "4 threads open and drop connections while the honest player uploads 30 KB over 3 s",
         &start<ChurnFlood>},
        {"crowdportraits", "a connection from each of --clients addresses pipelines portraits at a size of its own",
         &startCrowdPortraits},
        {"crowdcalls", "a connection from each of --clients addresses pipelines signed getUser calls, one a request",
         &startCrowdCalls},
        {"crowdsignups", "3 connections from each of --clients addresses sign up a new name with each request",
         &startSignUps},
        {"mapportraits", "3 games behind one address load the map, asking for every friend's portrait at once",
         &startMapPortraits},
        {"stops", "50 servers of their own stopped by SIGTERM under a sign-up flood, then a sign-up flood",
         &startStops},
        {"names", "8 addresses send unsigned requests of 16 calls with new names of 16 KB", &startNamesFlood},
        {"decoded", "12 addresses x 32 connections send signed requests of 16 calls that unfold to 3.8 MB",
         &startDecodedFlood},
        {"unread", "12 addresses x 32 connections pipeline signed requests of 16 getUser and read nothing",
         &startUnreadFlood},
        {"trickle", "12 addresses x 32 connections send a request a byte a second", &startTrickleFlood},
        {"silent", "384 addresses each hold a connection that sends nothing", &startSilentFlood},
        {"duelframes", "64 duel links from 4 addresses, never logged in, send frames of all 2^24 types",
         &startFrameTypesFlood},
        {"duelcrowd", "512 addresses hold one duel link each, never logged in, reopened when dropped",
         &startUnloggedCrowd},
        {"duelaccounts", "512 duel links from as many addresses, logged in with accounts of 52, answering pings",
         &startLoggedCrowd},
        {"duellogins", "400 players online while 8 addresses log in and out 300 times a second", &startLoginChurn},
        {"duelrelogins", "one account logs in again and again to challenge a victim, another to ask for rooms",
         &startRelogins},
    };
    return kinds;
}

const Kind* findFloodKind(std::string_view name) {
    const auto& kinds = floodKinds();
    const auto found = std::ranges::find(kinds, name, &Kind::name);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace flood
