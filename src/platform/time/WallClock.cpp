/*
 * Reads the system's clocks until simulate is called. After that the date and uptime come from a
 * stored start plus the seconds summed by advance, and realUptime alone still follows the machine.
 */
#include "platform/time/WallClock.h"

#include "platform/ProcessState.h"
#include <chrono>
#include <cmath>
#include <optional>

namespace platform {
namespace {

struct Simulation {
    std::int64_t startMs;
    double uptimeAtStart;
    double elapsed = 0;
};

std::optional<Simulation> simulation;
// The comma makes this true whatever keep returns; the constant is there so that the call runs
// during static initialisation.
const bool kept = (ProcessState::keep(simulation), true);
const auto processStart = std::chrono::steady_clock::now();

} // namespace

std::int64_t WallClock::nowMs() {
    if (simulation)
        return simulation->startMs + std::llround(simulation->elapsed * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

double WallClock::uptime() {
    return simulation ? simulation->uptimeAtStart + simulation->elapsed : realUptime();
}

double WallClock::realUptime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void WallClock::simulate(std::int64_t startMs) {
    // A whole number of seconds, so that two runs of one script see the same times.
    simulation = Simulation{startMs, std::ceil(uptime())};
}

bool WallClock::simulated() {
    return simulation.has_value();
}

void WallClock::advance(double seconds) {
    if (simulation)
        simulation->elapsed += seconds;
}

} // namespace platform
