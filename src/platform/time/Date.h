#pragma once

#include <cstdint>

namespace platform {

/// A moment as a calendar shows it. Fields may be pushed out of range (day 35, hour -1): turning the date back into
/// a time stamp carries them over.
struct Date {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;          ///< 0 is Sunday; only read
    int dayOfYear = 1;        ///< 1 is 1 January; only read
    int utcOffsetMinutes = 0; ///< east of Greenwich is positive; only read

    static Date now();
    static Date local(std::int64_t timeMs);
    static Date utc(std::int64_t timeMs);

    /// Milliseconds since 1970, reading the fields as local time or as universal time.
    std::int64_t localTimeMs() const;
    std::int64_t utcTimeMs() const;
};

} // namespace platform
