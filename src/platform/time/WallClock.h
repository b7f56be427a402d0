#pragma once

#include <cstdint>

namespace platform {

/// The only reader of the system's clock. Once simulated, time moves only when the loop says so.
class WallClock {
public:
    /// Milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t nowMs();
    static std::int64_t nowSeconds() { return nowMs() / 1000; }

    /// Seconds since the process started; never steps back.
    static double uptime();
    /// The same on the machine's own clock even in a simulation, for pacing frames, measuring and watchdogs.
    static double realUptime();

    /// From now on the date is `startMs` plus the time given to `advance`.
    static void simulate(std::int64_t startMs);
    static bool simulated();
    /// Moves simulated time on; does nothing to real time.
    static void advance(double seconds);
};

} // namespace platform
