/*
 * Splits one count of milliseconds into days, hours, minutes and so on. Each part below days is
 * the remainder of its own total by the next larger unit.
 */
#include "fw/tools/time/TimeSpan.h"

#include <cmath>

namespace fw {
namespace {

// `fmod` keeps the sign of `total`, and the cast drops the fraction: 90.5 minutes by 60 gives 30,
// and -90.5 gives -30.
int wholePart(double total, double modulo) {
    return static_cast<int>(std::fmod(total, modulo));
}

} // namespace

// Rounds down rather than toward zero, so -0.5 becomes -1.
TimeSpan::TimeSpan(double milliseconds) : _totalMilliseconds(std::floor(milliseconds)) {}

TimeSpan TimeSpan::fromDates(std::int64_t start, std::int64_t end) {
    return TimeSpan(static_cast<double>(end) - static_cast<double>(start));
}

int TimeSpan::days() const {
    return static_cast<int>(totalDays());
}

int TimeSpan::hours() const {
    return wholePart(totalHours(), 24);
}

int TimeSpan::minutes() const {
    return wholePart(totalMinutes(), 60);
}

int TimeSpan::seconds() const {
    return wholePart(totalSeconds(), 60);
}

int TimeSpan::milliseconds() const {
    return wholePart(_totalMilliseconds, MILLISECONDS_IN_SECOND);
}

} // namespace fw
