#include "tools/flood/Flood.h"

#include "tools/flood/Flooders.h"
#include "tools/flood/Honest.h"
#include "tools/flood/ServerProcess.h"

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

} // namespace

int run(const FloodOptions& options) {
    ServerProcess server(options.server, std::string(SIGNING_STRING));
    const Gateway gateway(server.gatewayUrl(), std::string(SIGNING_STRING));
    const Account honest = gateway.logIn("honest-player");
    const Account opponent = gateway.logIn("honest-opponent");
    std::vector<std::string> tokens;
    for (int client = 0; client < options.clients; ++client)
        tokens.push_back(gateway.logIn(fmt::format("flood-{}", client)).token);

    const Calls quietCalls = timeCalls(gateway, honest);
    printPhase("quiet", quietCalls, timeDuel(server.duelPort(), honest, opponent, DUEL_PATIENCE_SECONDS));

    auto flooders = std::make_unique<Flooders>(server.duelPort(), tokens, options.seconds);
    std::this_thread::sleep_for(FLOOD_RAMP);
    const Calls floodCalls = timeCalls(gateway, honest);
    printPhase("flood", floodCalls, timeDuel(server.duelPort(), honest, opponent, DUEL_PATIENCE_SECONDS));
    const Flooders::Figures flood = flooders->stop();

    // What the flood leaves behind, measured from the moment it ends.
    const double ended = WallClock::realUptime();
    const auto firstCall = gateway.timeCall(honest, "getUser", CALL_PATIENCE_SECONDS);
    print("after_first_getuser_s",
          figure(firstCall ? std::optional(WallClock::realUptime() - ended) : std::nullopt, CALL_PATIENCE_SECONDS));
    printPhase("after", timeCalls(gateway, honest),
               timeDuel(server.duelPort(), honest, opponent, DUEL_PATIENCE_SECONDS));

    flooders = std::make_unique<Flooders>(server.duelPort(), tokens, options.seconds);
    std::this_thread::sleep_for(FLOOD_RAMP);
    print("sigterm_exit_s", figure(server.terminate(EXIT_PATIENCE_SECONDS), EXIT_PATIENCE_SECONDS));
    flooders->stop();

    print("flood_clients", std::to_string(options.clients));
    print("flood_mb_written", fmt::format("{:.1f}", static_cast<double>(flood.bytesWritten) / (1 << 20)));
    print("flooders_dropped", std::to_string(flood.dropped));
    return EXIT_SUCCESS;
}

} // namespace flood
