#include "tools/flood/CrowdFloods.h"

#include "tools/flood/CrowdFlooders.h"
#include "tools/flood/WebFloods.h"

#include "platform/data/Json.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <limits>
#include <map>
#include <thread>

namespace flood {
namespace {

using platform::WallClock;

constexpr int OK = 200;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr std::string_view HONEST_FROM = "127.0.0.5";
constexpr std::string_view HONEST_MEMBER = R"({"name": "Honest Member", "password": "honest"})";
constexpr std::string_view HONEST_PORTRAIT = "/social/Zuvo/picture?width=64&height=64";
constexpr int HONEST_TIMES = 8;
constexpr double HONEST_PATIENCE_SECONDS = 10;
/// Quiet, one after the other; during a flood as a player signs in, now and then: a holder who asked as often as each
/// of a hundred busy ones would be given a hundredth of the workers, as each of them is.
constexpr std::chrono::milliseconds BETWEEN_QUIET{50};
constexpr std::chrono::milliseconds BETWEEN_FLOODED{3000};
/// For the flood to fill every queue on the way before the honest side is timed.
constexpr std::chrono::seconds FLOOD_RAMP{2};

constexpr int PORTRAITS_PER_BATCH = 8;
constexpr int SIGN_UP_CONNECTIONS = 3;

/// Games behind the one address of the map flood, each asking for every friend's portrait at once.
constexpr std::string_view MAP_FROM = "127.0.0.6";
constexpr int MAP_GAMES = 3;
constexpr int MAP_BURSTS = 10;
constexpr std::chrono::milliseconds BETWEEN_BURSTS{500};
constexpr int MAP_CELL = 60;

constexpr int STOPS = 50;
constexpr std::chrono::milliseconds SIGN_UPS_BEFORE_STOP{800};
constexpr double STOP_PATIENCE_SECONDS = 20;

std::string crowdAddress(int index) {
    return fmt::format("127.3.{}.{}", index / 250, index % 250 + 1);
}

std::vector<std::string> crowd(int addresses, int connectionsEach) {
    std::vector<std::string> from;
    for (int address = 0; address < addresses; ++address)
        from.insert(from.end(), static_cast<std::size_t>(connectionsEach), crowdAddress(address));
    return from;
}

std::optional<double> timed(int port, const std::string& from, const std::string& request) {
    const double start = WallClock::realUptime();
    const auto answer = askOnce(port, from, request, HONEST_PATIENCE_SECONDS);
    if (!answer || answer->status != OK)
        return std::nullopt;
    return WallClock::realUptime() - start;
}

/// Seconds a try, fastest first; none for one that had no answer, after the others.
using Times = std::vector<std::optional<double>>;

void sortTimes(Times& times) {
    std::ranges::sort(times, {}, [](const std::optional<double>& time) {
        return time.value_or(std::numeric_limits<double>::infinity());
    });
}

/// The honest member's sign-in and a portrait, one after the other, from an address of their own.
struct HonestSocial {
    Times signIns;
    Times portraits;

    static HonestSocial timed(int port, std::chrono::milliseconds between, const std::function<bool()>& goOn) {
        HonestSocial times;
        const std::string signIn = httpRequest("POST", "/social/session", HONEST_MEMBER, "application/json");
        const std::string portrait = httpRequest("GET", HONEST_PORTRAIT);
        for (int time = 0; time < HONEST_TIMES && goOn(); ++time) {
            times.signIns.push_back(flood::timed(port, std::string(HONEST_FROM), signIn));
            times.portraits.push_back(flood::timed(port, std::string(HONEST_FROM), portrait));
            std::this_thread::sleep_for(between);
        }
        sortTimes(times.signIns);
        sortTimes(times.portraits);
        return times;
    }
};

std::string figure(const Times& times, double share) {
    if (times.empty())
        return "none";
    const std::optional<double>& time =
        times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    return time ? fmt::format("{:.4f}", *time) : fmt::format(">{:.0f}", HONEST_PATIENCE_SECONDS);
}

std::string ratio(const Times& flood, const Times& quiet) {
    if (flood.empty() || quiet.empty() || !quiet[quiet.size() / 2])
        return "none";
    const std::optional<double>& during = flood[flood.size() / 2];
    return during ? fmt::format("{:.1f}", *during / *quiet[quiet.size() / 2]) : "inf";
}

void addTimes(Figures& figures, std::string_view what, const Times& quiet, const Times& flood) {
    figures.emplace_back(fmt::format("quiet_{}_median_s", what), figure(quiet, 0.5));
    figures.emplace_back(fmt::format("flood_{}_median_s", what), figure(flood, 0.5));
    figures.emplace_back(fmt::format("flood_{}_max_s", what), figure(flood, 1));
    figures.emplace_back(fmt::format("flood_{}_unanswered", what),
                         std::to_string(std::ranges::count(flood, false, &std::optional<double>::has_value)));
    figures.emplace_back(fmt::format("flood_{}_ratio", what), ratio(flood, quiet));
}

/// A crowd's flood, with the honest sign-in and portrait timed quiet before it starts and again once it is in full
/// swing.
class CrowdFlood : public Flooding {
public:
    CrowdFlood(const Target& target, std::vector<std::string> from, CrowdFlooders::Batch batch)
        : _port(portOf(target.server.gatewayUrl())), _end(WallClock::realUptime() + target.seconds),
          _quiet(HonestSocial::timed(_port, BETWEEN_QUIET, [] { return true; })),
          _flooders(_port, std::move(from), std::move(batch), target.seconds), _measuring(&CrowdFlood::measure, this) {}

    Figures stop() override {
        if (_measuring.joinable())
            _measuring.join();
        const CrowdFlooders::Figures flooded = _flooders.stop();
        Figures figures{{"crowd_answers", std::to_string(flooded.answers)},
                        {"crowd_answers_429", std::to_string(flooded.refused)},
                        {"crowd_connections_closed", std::to_string(flooded.closed)}};
        addTimes(figures, "signin", _quiet.signIns, _during.signIns);
        addTimes(figures, "portrait", _quiet.portraits, _during.portraits);
        return figures;
    }

private:
    void measure() {
        std::this_thread::sleep_for(FLOOD_RAMP);
        _during = HonestSocial::timed(_port, BETWEEN_FLOODED, [this] { return WallClock::realUptime() < _end; });
    }

    int _port;
    double _end;
    HonestSocial _quiet;
    HonestSocial _during;
    CrowdFlooders _flooders;
    std::thread _measuring;
};

/// Each address asks for the host's portrait at a size of its own, as games of as many screens would.
CrowdFlooders::Batch portraitBatch(int addresses) {
    return [addresses](std::size_t line, long) {
        const int side = 40 + static_cast<int>(line % static_cast<std::size_t>(addresses));
        return repeatedRequest(httpRequest("GET", fmt::format("/social/Zuvo/picture?width={0}&height={0}", side)),
                               PORTRAITS_PER_BATCH);
    };
}

/// Signed getUser calls in one session, one call a request: what a crowd costs the loop when nothing it asks for is
/// slow.
CrowdFlooders::Batch callsBatch(const Target& target) {
    const Account account = target.gateway.logIn("flood-crowd-calls");
    const std::string request =
        httpRequest("POST", signedTarget(target.server.gatewayUrl(), target.signingString, account.sessionId),
                    remoteCalls("getUser", 1));
    return [batch = repeatedRequest(request, PORTRAITS_PER_BATCH)](std::size_t, long) { return batch; };
}

/// A name that nobody has taken, each time.
std::string signUpBatch(std::size_t line, long serial) {
    const std::string body = fmt::format(R"({{"name": "Newcomer L{}x{}", "password": "anything"}})", line, serial);
    return httpRequest("POST", "/social/session", body, "application/json");
}

/// The body of a 200 answer, or nothing.
std::optional<platform::Value> jsonFrom(int port, const std::string& from, const std::string& request) {
    const auto answer = askOnce(port, from, request, HONEST_PATIENCE_SECONDS);
    if (!answer || answer->status != OK)
        return std::nullopt;
    return platform::decodeJson(answer->body).valueOr({});
}

/// Several games behind one address load the map, each asking for all its friends' portraits at once, a burst at a
/// time; each burst at sizes of its own, so that every portrait of it is scaled anew.
class MapPortraits : public Flooding {
public:
    explicit MapPortraits(const Target& target)
        : _port(portOf(target.server.gatewayUrl())), _end(WallClock::realUptime() + target.seconds) {
        const std::string from(MAP_FROM);
        const std::string signIn = R"({"name": "Mapping Member", "password": "mapping"})";
        const auto token = jsonFrom(_port, from, httpRequest("POST", "/social/session", signIn, "application/json"));
        if (!token)
            throw std::runtime_error("the mapping member could not sign in");
        const std::string asked = platform::encodeJson(platform::Value::record({{"token", (*token)["token"]}}));
        const auto friends =
            jsonFrom(_port, from, httpRequest("POST", "/social/me/friends", asked, "application/json"));
        if (friends) {
            for (const platform::Value& friendOf : (*friends)["data"].items())
                _friends.push_back(friendOf["id"].toText());
        }
        _bursts = std::thread(&MapPortraits::burst, this);
    }

    /// Lets every burst end first: they are few, and bounded by the flood's time.
    Figures stop() override {
        if (_bursts.joinable())
            _bursts.join();
        return {{"map_friends", std::to_string(_friends.size())},
                {"map_bursts", std::to_string(_burstsDone)},
                {"map_portraits_asked", std::to_string(_asked)},
                {"map_portraits_arrived", std::to_string(_arrived)},
                {"map_portraits_429", std::to_string(_refused)}};
    }

private:
    void burst() {
        for (int burst = 0; burst < MAP_BURSTS && WallClock::realUptime() < _end; ++burst) {
            std::vector<std::thread> games;
            for (int game = 0; game < MAP_GAMES; ++game) {
                const int side = MAP_CELL + burst * MAP_GAMES + game;
                for (const std::string& id : _friends)
                    games.emplace_back([this, side, id] { fetch(side, id); });
            }
            for (std::thread& game : games)
                game.join();
            ++_burstsDone;
            std::this_thread::sleep_for(BETWEEN_BURSTS);
        }
    }

    void fetch(int side, const std::string& id) {
        ++_asked;
        const std::string path = fmt::format("/social/{1}/picture?width={0}&height={0}", side, id);
        const auto answer = askOnce(_port, std::string(MAP_FROM), httpRequest("GET", path), HONEST_PATIENCE_SECONDS);
        _arrived += answer && answer->status == OK ? 1 : 0;
        _refused += answer && answer->status == TOO_MANY_REQUESTS ? 1 : 0;
    }

    int _port;
    double _end;
    std::vector<std::string> _friends;
    std::atomic<int> _asked = 0;
    std::atomic<int> _arrived = 0;
    std::atomic<int> _refused = 0;
    int _burstsDone = 0;
    std::thread _bursts;
};

std::filesystem::path serverBesideThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "whiskora-server";
}

/// Servers of their own, each stopped by SIGTERM while a crowd signs up new names, with how each ended. Done on the
/// first start only: the second, for the stop of the measured server, is a plain sign-up flood.
class Stops : public Flooding {
public:
    Stops(const Target& target, int clients) {
        for (int stop = 0; stop < STOPS; ++stop) {
            ServerProcess server(serverBesideThisProgram(), target.signingString);
            CrowdFlooders flooders(portOf(server.gatewayUrl()), crowd(clients, SIGN_UP_CONNECTIONS), &signUpBatch,
                                   STOP_PATIENCE_SECONDS);
            std::this_thread::sleep_for(SIGN_UPS_BEFORE_STOP);
            const auto took = server.terminate(STOP_PATIENCE_SECONDS);
            flooders.stop();
            const std::string ended = !took ? "killed" : server.endedAs();
            ++_endings[ended];
        }
        _signUps = startSignUps(target);
    }

    Figures stop() override {
        Figures figures = _signUps->stop();
        figures.emplace_back("stops", std::to_string(STOPS));
        for (const auto& [ending, count] : _endings)
            figures.emplace_back("stops_" + ending, std::to_string(count));
        return figures;
    }

private:
    std::unique_ptr<Flooding> _signUps;
    std::map<std::string, int> _endings;
};

} // namespace

std::unique_ptr<Flooding> startCrowdPortraits(const Target& target) {
    return std::make_unique<CrowdFlood>(target, crowd(target.clients, 1), portraitBatch(target.clients));
}

std::unique_ptr<Flooding> startCrowdCalls(const Target& target) {
    return std::make_unique<CrowdFlood>(target, crowd(target.clients, 1), callsBatch(target));
}

std::unique_ptr<Flooding> startSignUps(const Target& target) {
    return std::make_unique<CrowdFlood>(target, crowd(target.clients, SIGN_UP_CONNECTIONS), &signUpBatch);
}

std::unique_ptr<Flooding> startMapPortraits(const Target& target) {
    return std::make_unique<MapPortraits>(target);
}

std::unique_ptr<Flooding> startStops(const Target& target) {
    static std::atomic<bool> stopped = false;
    if (stopped.exchange(true))
        return startSignUps(target);
    return std::make_unique<Stops>(target, target.clients);
}

} // namespace flood
