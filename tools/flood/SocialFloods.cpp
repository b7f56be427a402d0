#include "tools/flood/SocialFloods.h"

#include "tools/flood/Background.h"
#include "tools/flood/WebFloods.h"

#include "platform/data/Json.h"
#include "platform/storage/Database.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace flood {
namespace {

using namespace platform;

constexpr std::size_t STATUS_SIZE = 3;
constexpr double ANSWER_PATIENCE_SECONDS = 10;
constexpr std::chrono::milliseconds BEFORE_RECONNECTING{50};
/// For the flood to be in full swing before the honest player is timed.
constexpr double BEFORE_TIMING_SECONDS = 2;

constexpr std::string_view HONEST_FROM = "127.0.0.2";
constexpr std::string_view HONEST_NAME = "Honest Member";
constexpr std::string_view HONEST_PASSWORD = "the honest one";
constexpr int HONEST_SIGN_INS = 5;

constexpr int SIGN_UP_ADDRESSES = 100;
constexpr double SIGN_UP_SECONDS = 20;

/// As many as a server reached in a minute of sign-ups from a hundred addresses, before they were bounded.
constexpr int MEMBERS_ADDED = 3800;
constexpr int PROBES = 10;
constexpr int FROM_ONE_ADDRESS = 30;
constexpr int FICTIONAL_ADDRESSES = 20;
constexpr int FICTIONAL_AT_ONCE = 16;
/// One of the members that the server makes up.
constexpr std::string_view FICTIONAL_NAME = "Mabel Sprocket";

constexpr int GUESSING_ADDRESSES = 100;
constexpr double GUESS_SECONDS = 60;
constexpr double OWNER_SIGNS_IN_AFTER = 30;
constexpr std::string_view VICTIM_NAME = "Guessed Member";
constexpr std::string_view VICTIM_PASSWORD = "only the owner knows";

std::string signInRequest(std::string_view name, std::string_view password) {
    return httpRequest("POST", "/social/session",
                       encodeJson(Value::record({{"name", std::string(name)}, {"password", std::string(password)}})),
                       "application/json");
}

/// The addresses 127.`network`.0.1 and up.
std::vector<std::string> crowdOf(int network, int count) {
    std::vector<std::string> addresses;
    for (int index = 0; index < count; ++index)
        addresses.push_back(fmt::format("127.{}.{}.{}", network, index / 250, index % 250 + 1));
    return addresses;
}

std::string seconds(double value) {
    return fmt::format("{:.4f}", value);
}

/// The statuses of the answers on one blocking connection, in order, across reads that may cut a status line in two.
class AnswerReader {
public:
    explicit AnswerReader(int descriptor) : _descriptor(descriptor) {}

    /// Fewer than `count` when the peer closed or stayed silent too long.
    std::vector<int> next(std::size_t count) {
        std::vector<int> statuses;
        std::string received(READ_SIZE, '\0');
        while (true) {
            takeStatuses(statuses, count);
            if (statuses.size() >= count)
                return statuses;
            const ssize_t read = recv(_descriptor, received.data(), received.size(), 0);
            if (read <= 0)
                return statuses;
            _seen.append(received, 0, static_cast<std::size_t>(read));
        }
    }

private:
    void takeStatuses(std::vector<int>& statuses, std::size_t count) {
        std::size_t at = 0;
        while (statuses.size() < count && (at = _seen.find(STATUS_LINE)) != std::string::npos &&
               at + STATUS_LINE.size() + STATUS_SIZE <= _seen.size()) {
            statuses.push_back(std::atoi(_seen.substr(at + STATUS_LINE.size(), STATUS_SIZE).c_str()));
            _seen.erase(0, at + STATUS_LINE.size() + STATUS_SIZE);
        }
        if (_seen.find(STATUS_LINE) == std::string::npos && _seen.size() > STATUS_LINE.size())
            _seen.erase(0, _seen.size() - STATUS_LINE.size());
    }

    int _descriptor;
    std::string _seen;
};

int connectPatiently(int port, const std::string& from) {
    const int descriptor = connectFrom(port, from, true);
    if (descriptor < 0)
        return descriptor;
    const timeval wait{.tv_sec = static_cast<time_t>(ANSWER_PATIENCE_SECONDS), .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return descriptor;
}

bool sendAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The statuses of `requests` sent at once on a new connection from `from`; 0 for each that had no answer.
std::vector<int> exchange(int port, const std::string& from, const std::string& requests, std::size_t count) {
    const int descriptor = connectPatiently(port, from);
    std::vector<int> statuses;
    if (descriptor >= 0) {
        if (sendAll(descriptor, requests))
            statuses = AnswerReader(descriptor).next(count);
        close(descriptor);
    }
    statuses.resize(count, 0);
    return statuses;
}

struct Timed {
    double seconds = 0;
    int status = 0;
};

Timed timeOne(int port, const std::string& from, const std::string& request) {
    const double start = WallClock::realUptime();
    const int status = exchange(port, from, request, 1).front();
    return {WallClock::realUptime() - start, status};
}

/// The median of a few sign-ins as the honest member, and how many of them failed.
struct HonestFigure {
    double median = 0;
    int failed = 0;
};

/// The honest player's getUser, to be timed from a thread of the flood.
std::string getUserRequest(const Target& target) {
    return httpRequest("POST",
                       signedTarget(target.server.gatewayUrl(), target.signingString, target.honest.account.sessionId),
                       remoteCalls("getUser", 1));
}

/// The median of a few.
double timeGetUsers(int port, const std::string& from, const std::string& request) {
    std::vector<double> times;
    for (int time = 0; time < HONEST_SIGN_INS; ++time)
        times.push_back(timeOne(port, from, request).seconds);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

HonestFigure timeHonestSignIns(int port) {
    std::vector<double> times;
    int failed = 0;
    for (int time = 0; time < HONEST_SIGN_INS; ++time) {
        const Timed signIn = timeOne(port, std::string(HONEST_FROM), signInRequest(HONEST_NAME, HONEST_PASSWORD));
        times.push_back(signIn.seconds);
        failed += signIn.status == 200 ? 0 : 1;
    }
    std::ranges::sort(times);
    return {times[times.size() / 2], failed};
}

/// Threads, one for each address of a crowd, that each keep a connection open and write `atOnce` requests at a time,
/// reading their answers before the next; a connection that the server closes is opened again.
class Crowd {
public:
    /// The requests for one round of one address.
    using Requests = std::function<std::string(std::size_t address, long round)>;

    Crowd(int port, std::vector<std::string> addresses, int atOnce, Requests requests, double seconds)
        : _port(port), _addresses(std::move(addresses)), _atOnce(atOnce), _requests(std::move(requests)) {
        _background.start(static_cast<int>(_addresses.size()), seconds, [this] { run(); });
    }

    /// How many answers of each status came; 0 counts the requests that had none.
    std::map<int, long> stop() {
        _background.stop();
        return _statuses;
    }

private:
    void run() {
        const std::size_t address = _next++;
        std::map<int, long> statuses;
        int descriptor = -1;
        for (long round = 0; _background.running(); ++round) {
            if (descriptor < 0 && (descriptor = connectPatiently(_port, _addresses.at(address))) < 0) {
                std::this_thread::sleep_for(BEFORE_RECONNECTING);
                continue;
            }
            std::vector<int> answered;
            if (sendAll(descriptor, _requests(address, round)))
                answered = AnswerReader(descriptor).next(static_cast<std::size_t>(_atOnce));
            for (const int status : answered)
                ++statuses[status];
            if (std::ssize(answered) < _atOnce) {
                statuses[0] += _atOnce - std::ssize(answered);
                close(std::exchange(descriptor, -1));
            }
        }
        if (descriptor >= 0)
            close(descriptor);
        const std::scoped_lock lock(_mutex);
        for (const auto& [status, count] : statuses)
            _statuses[status] += count;
    }

    int _port;
    std::vector<std::string> _addresses;
    int _atOnce;
    Requests _requests;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::map<int, long> _statuses;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

void addStatuses(Figures& figures, std::string_view prefix, const std::map<int, long>& statuses) {
    for (const auto& [status, count] : statuses)
        figures.emplace_back(fmt::format("{}_{}", prefix, status == 0 ? "unanswered" : std::to_string(status)),
                             std::to_string(count));
}

/// A flood that times the honest member's sign-in before it and, from a thread of its own, during it; it lasts at
/// least `lasts` seconds, whenever it is stopped.
class SignInFlood : public Flooding {
protected:
    SignInFlood(const Target& target, double lasts)
        : _port(portOf(target.server.gatewayUrl())), _lasts(std::min(lasts, target.seconds)) {
        // The first makes the member.
        timeOne(_port, std::string(HONEST_FROM), signInRequest(HONEST_NAME, HONEST_PASSWORD));
        _quiet = timeHonestSignIns(_port);
    }

    /// Once the crowd has started.
    void started() {
        _started = WallClock::realUptime();
        _timing = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::duration<double>(BEFORE_TIMING_SECONDS));
            _flood = timeHonestSignIns(_port);
        });
    }

    /// Waits for the flood's time, then for the timing.
    Figures stopTiming() {
        const double left = _started + _lasts - WallClock::realUptime();
        if (left > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
        _timing.join();
        return {{"honest_signin_quiet_s", seconds(_quiet.median)},
                {"honest_signin_flood_s", seconds(_flood.median)},
                {"honest_signin_ratio", fmt::format("{:.1f}", _flood.median / _quiet.median)},
                {"honest_signin_failed", std::to_string(_quiet.failed + _flood.failed)},
                {"flood_seconds", seconds(WallClock::realUptime() - _started)}};
    }

    int _port;

private:
    double _lasts;
    double _started = 0;
    HonestFigure _quiet;
    HonestFigure _flood;
    std::thread _timing;
};

/// From a hundred addresses, each sign-in under a name that nobody has taken, as often as the server answers.
class SignUpsFlood : public SignInFlood {
public:
    explicit SignUpsFlood(const Target& target) : SignInFlood(target, SIGN_UP_SECONDS) {
        const long run = static_cast<long>(WallClock::realUptime() * 1000) % 100'000;
        _crowd.emplace(
            _port, crowdOf(5, SIGN_UP_ADDRESSES), 1,
            [run](std::size_t address, long round) {
                return signInRequest(fmt::format("New {}x{}x{}", run, address, round), "");
            },
            std::min(SIGN_UP_SECONDS, target.seconds));
        started();
    }

    Figures stop() override {
        Figures figures = stopTiming();
        const std::map<int, long> statuses = _crowd->stop();
        figures.emplace_back("members_made", std::to_string(statuses.contains(200) ? statuses.at(200) : 0));
        addStatuses(figures, "signups", statuses);
        return figures;
    }

private:
    std::optional<Crowd> _crowd;
};

/// Members as a large network would hold, written straight into the store. The names are plain ASCII, which the
/// server compares by their lower case.
int addMembers(const std::filesystem::path& dataFolder, int count) {
    auto store = Database::open(dataFolder / "server.db", Database::OnDamage::Refuse);
    if (!store)
        return 0;
    const auto columns = store->execute("SELECT name FROM pragma_table_info('members') WHERE name = 'folded'");
    const bool folded = columns && !columns->empty();
    const long run = static_cast<long>(WallClock::realUptime() * 1000) % 100'000;
    int added = 0;
    (void)store->execute("BEGIN IMMEDIATE");
    for (int index = 0; index < count; ++index) {
        const std::string first = fmt::format("Filler{}", run);
        const std::string last = fmt::format("Number{}", index);
        const std::string nid = fmt::format("filler-{}-{}", run, index);
        const Value::List values{nid, first, last, index % 18 + 1, 0, 0, "salt", "digest"};
        const auto inserted =
            folded ? store->execute("INSERT INTO members (nid, firstname, lastname, portrait, account, fictional, salt,"
                                    " password, folded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, lower(? || ' ' || ?))",
                                    {values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                     values[7], first, last})
                   : store->execute("INSERT INTO members (nid, firstname, lastname, portrait, account, fictional, salt,"
                                    " password) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                    values);
        added += inserted ? 1 : 0;
    }
    (void)store->execute("COMMIT");
    return added;
}

/// The median of sign-ins under a fictional member's name, each from a new address, which the server refuses without
/// working out a digest.
double timeFictionalSignIns(int port, int network) {
    std::vector<double> times;
    for (const std::string& from : crowdOf(network, PROBES))
        times.push_back(timeOne(port, from, signInRequest(FICTIONAL_NAME, "anything")).seconds);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// Sign-ins under a fictional member's name, once the network holds thousands of members: first timed one at a time,
/// then 30 at once from one address, then pipelined from 20 addresses.
class FictionalSignInsFlood : public SignInFlood {
public:
    explicit FictionalSignInsFlood(const Target& target) : SignInFlood(target, 0) {
        _fewMembers = timeFictionalSignIns(_port, 6);
        _added = addMembers(target.server.dataFolder(), MEMBERS_ADDED);
        _manyMembers = timeFictionalSignIns(_port, 7);
        std::string thirty;
        for (int time = 0; time < FROM_ONE_ADDRESS; ++time)
            thirty += signInRequest(FICTIONAL_NAME, "anything");
        for (const int status : exchange(_port, "127.8.0.1", thirty, FROM_ONE_ADDRESS))
            ++_fromOneAddress[status];
        std::string batch;
        for (int time = 0; time < FICTIONAL_AT_ONCE; ++time)
            batch += signInRequest(FICTIONAL_NAME, "anything");
        _crowd.emplace(
            _port, crowdOf(9, FICTIONAL_ADDRESSES), FICTIONAL_AT_ONCE, [batch](std::size_t, long) { return batch; },
            target.seconds);
        started();
    }

    Figures stop() override {
        Figures figures = stopTiming();
        figures.emplace_back("members_added", std::to_string(_added));
        figures.emplace_back("fictional_signin_few_members_s", seconds(_fewMembers));
        figures.emplace_back("fictional_signin_many_members_s", seconds(_manyMembers));
        figures.emplace_back("fictional_signin_cost_ratio", fmt::format("{:.1f}", _manyMembers / _fewMembers));
        addStatuses(figures, "one_address_30", _fromOneAddress);
        addStatuses(figures, "crowd", _crowd->stop());
        return figures;
    }

private:
    double _fewMembers = 0;
    double _manyMembers = 0;
    int _added = 0;
    std::map<int, long> _fromOneAddress;
    std::optional<Crowd> _crowd;
};

/// From a hundred addresses, wrong passwords for one member, one try at a time each, for a minute; half-way through,
/// the member signs in from an address of its own.
class GuessesFlood : public SignInFlood {
public:
    explicit GuessesFlood(const Target& target) : SignInFlood(target, GUESS_SECONDS) {
        timeOne(_port, std::string(HONEST_FROM), signInRequest(VICTIM_NAME, VICTIM_PASSWORD));
        _quietGetUser = timeGetUsers(_port, target.honest.from, getUserRequest(target));
        _crowd.emplace(
            _port, crowdOf(10, GUESSING_ADDRESSES), 1,
            [](std::size_t address, long round) {
                return signInRequest(VICTIM_NAME, fmt::format("guess {} {}", address, round));
            },
            std::min(GUESS_SECONDS, target.seconds));
        started();
        _owner = std::thread([this, from = target.honest.from, request = getUserRequest(target)] {
            std::this_thread::sleep_for(std::chrono::duration<double>(OWNER_SIGNS_IN_AFTER));
            _lateGetUser = timeGetUsers(_port, from, request);
            _ownerSignIn = timeOne(_port, std::string(HONEST_FROM), signInRequest(VICTIM_NAME, VICTIM_PASSWORD));
        });
    }

    Figures stop() override {
        Figures figures = stopTiming();
        _owner.join();
        const std::map<int, long> statuses = _crowd->stop();
        figures.emplace_back("guesses_evaluated", std::to_string(statuses.contains(401) ? statuses.at(401) : 0));
        addStatuses(figures, "guesses", statuses);
        figures.emplace_back("owner_signin_status", std::to_string(_ownerSignIn.status));
        figures.emplace_back("owner_signin_s", seconds(_ownerSignIn.seconds));
        figures.emplace_back("raw_getuser_quiet_s", seconds(_quietGetUser));
        figures.emplace_back("raw_getuser_half_way_s", seconds(_lateGetUser));
        return figures;
    }

private:
    std::optional<Crowd> _crowd;
    std::thread _owner;
    Timed _ownerSignIn;
    double _quietGetUser = 0;
    double _lateGetUser = 0;
};

} // namespace

std::unique_ptr<Flooding> startSignUpsFlood(const Target& target) {
    return std::make_unique<SignUpsFlood>(target);
}

std::unique_ptr<Flooding> startFictionalSignInsFlood(const Target& target) {
    return std::make_unique<FictionalSignInsFlood>(target);
}

std::unique_ptr<Flooding> startGuessesFlood(const Target& target) {
    return std::make_unique<GuessesFlood>(target);
}

} // namespace flood
