/*
 * Keeps a duration as a single number of milliseconds, from which every part and total is worked
 * out on demand. The factories scale their unit to milliseconds and go through the one
 * constructor, which drops the fraction of a millisecond.
 */
#pragma once

#include <cstdint>

namespace fw {

/// A duration in whole milliseconds, with its parts and totals. Dates are milliseconds since 1970.
class TimeSpan {
public:
    static constexpr int MILLISECONDS_IN_DAY = 86400000;
    static constexpr int MILLISECONDS_IN_HOUR = 3600000;
    static constexpr int MILLISECONDS_IN_MINUTE = 60000;
    static constexpr int MILLISECONDS_IN_SECOND = 1000;

    explicit TimeSpan(double milliseconds);

    static TimeSpan fromMilliseconds(double milliseconds) { return TimeSpan(milliseconds); }
    // The fraction of a second survives the scaling: 1.5 gives 1500 ms.
    static TimeSpan fromSeconds(double seconds) { return TimeSpan(seconds * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double minutes) { return TimeSpan(minutes * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double hours) { return TimeSpan(hours * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double days) { return TimeSpan(days * MILLISECONDS_IN_DAY); }
    static TimeSpan fromDates(std::int64_t start, std::int64_t end);

    /// The parts are cut toward zero, and negative for a span that runs backwards.
    int days() const;
    // A span of 90061001 ms has 1 as each of its five parts, while its total of hours is about
    // 25.02.
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;

    // The division is done in `double`, so totals keep their fraction: 5400000 ms is 1.5 hours.
    double totalDays() const { return _totalMilliseconds / MILLISECONDS_IN_DAY; }
    double totalHours() const { return _totalMilliseconds / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return _totalMilliseconds / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return _totalMilliseconds / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return _totalMilliseconds; }

    // The cast loses nothing, as the count is already whole. A negative span moves the date back.
    std::int64_t add(std::int64_t date) const { return date + static_cast<std::int64_t>(_totalMilliseconds); }

private:
    double _totalMilliseconds;
};

} // namespace fw
