#include "tools/flood/Flood.h"

#include "tools/flood/Kinds.h"

#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <thread>

namespace flood {
namespace {

using namespace platform;

constexpr std::string_view SIGNING_STRING = "aSigningStringForTheFlood";
constexpr std::size_t CALLS = 20;
constexpr double CALL_PATIENCE_SECONDS = 5;
/// After so many calls without an answer, the rest are not tried and count as unanswered too.
constexpr int UNANSWERED_AT_MOST = 3;
constexpr double DUEL_PATIENCE_SECONDS = 30;
constexpr double EXIT_PATIENCE_SECONDS = 20;
constexpr std::chrono::milliseconds BETWEEN_CALLS{50};
/// For the flood to fill every buffer on the way before anything is measured.
constexpr std::chrono::seconds FLOOD_RAMP{2};

/// Seconds a call, fastest first; none for a call that had no answer, after all those that had one.
using Calls = std::vector<std::optional<double>>;

long unanswered(const Calls& calls) {
    return std::ranges::count(calls, false, &std::optional<double>::has_value);
}

Calls timeCalls(const Gateway& gateway, const Account& account) {
    Calls calls;
    while (calls.size() < CALLS && unanswered(calls) < UNANSWERED_AT_MOST) {
        calls.push_back(gateway.timeCall(account, "getUser", CALL_PATIENCE_SECONDS));
        std::this_thread::sleep_for(BETWEEN_CALLS);
    }
    calls.resize(CALLS);
    std::ranges::sort(calls, {}, [](const std::optional<double>& call) {
        return call.value_or(std::numeric_limits<double>::infinity());
    });
    return calls;
}

std::string figure(std::optional<double> seconds, double patience) {
    return seconds ? fmt::format("{:.3f}", *seconds) : fmt::format(">{:.0f}", patience);
}

void print(std::string_view name, const std::string& value) {
    std::cout << name << ' ' << value << std::endl;
}

void printPhase(std::string_view phase, const Calls& calls, std::optional<double> duel) {
    print(fmt::format("{}_getuser_median_s", phase), figure(calls[calls.size() / 2], CALL_PATIENCE_SECONDS));
    print(fmt::format("{}_getuser_max_s", phase), figure(calls.back(), CALL_PATIENCE_SECONDS));
    print(fmt::format("{}_getuser_unanswered", phase), std::to_string(unanswered(calls)));
    print(fmt::format("{}_duel_s", phase), figure(duel, DUEL_PATIENCE_SECONDS));
}

void printMemory(std::string_view phase, const ServerProcess& server) {
    print(fmt::format("{}_rss_mb", phase), fmt::format("{:.0f}", server.residentMb()));
}

} // namespace

int run(const FloodOptions& options) {
    const Kind* kind = findFloodKind(options.kind);
    if (kind == nullptr)
        throw std::invalid_argument("no such kind of flood: " + options.kind);
    ServerProcess server(options.server, std::string(SIGNING_STRING));
    const Gateway flooding(server.gatewayUrl(), std::string(SIGNING_STRING), "127.0.0.1");
    const auto playerFrom = [&](const std::string& deviceId, const std::string& from) {
        return Player{Gateway(server.gatewayUrl(), std::string(SIGNING_STRING), from).logIn(deviceId), from};
    };
    const Player honest = playerFrom("honest-player", "127.0.0.2");
    const Player first = playerFrom("honest-first-duellist", "127.0.0.3");
    const Player second = playerFrom("honest-second-duellist", "127.0.0.4");
    const Gateway gateway(server.gatewayUrl(), std::string(SIGNING_STRING), honest.from);
    const Target target{server,          flooding,       honest, first, second, std::string(SIGNING_STRING),
                        options.clients, options.seconds};
    const auto timeHonestDuel = [&] { return timeDuel(server.duelPort(), first, second, DUEL_PATIENCE_SECONDS); };

    printPhase("quiet", timeCalls(gateway, honest.account), timeHonestDuel());
    printMemory("quiet", server);

    std::unique_ptr<Flooding> flood = kind->start(target);
    std::this_thread::sleep_for(FLOOD_RAMP);
    const Calls floodCalls = timeCalls(gateway, honest.account);
    printPhase("flood", floodCalls, timeHonestDuel());
    printMemory("flood", server);
    print("flood_peak_rss_mb", fmt::format("{:.0f}", server.residentMb(true)));
    const Figures figures = flood->stop();

    // What the flood leaves behind, measured from the moment it ends.
    const double ended = WallClock::realUptime();
    const auto firstCall = gateway.timeCall(honest.account, "getUser", CALL_PATIENCE_SECONDS);
    print("after_first_getuser_s",
          figure(firstCall ? std::optional(WallClock::realUptime() - ended) : std::nullopt, CALL_PATIENCE_SECONDS));
    printPhase("after", timeCalls(gateway, honest.account), timeHonestDuel());
    printMemory("after", server);

    flood = kind->start(target);
    std::this_thread::sleep_for(FLOOD_RAMP);
    print("sigterm_exit_s", figure(server.terminate(EXIT_PATIENCE_SECONDS), EXIT_PATIENCE_SECONDS));
    flood->stop();

    print("flood_kind", options.kind);
    print("flood_clients", std::to_string(options.clients));
    for (const auto& [name, value] : figures)
        print(name, value);
    return EXIT_SUCCESS;
}

} // namespace flood
