/*
 * Turns time stamps in milliseconds into calendar fields and back through the C library, which
 * works in whole seconds; the milliseconds are split off before and added after. Local and
 * universal time share the same two helpers and differ in the library function passed in.
 */
#include "platform/time/Date.h"

#include "platform/time/WallClock.h"

#include <ctime>

namespace platform {
namespace {

constexpr int FIRST_YEAR = 1900;

Date split(std::int64_t timeMs, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Stays within 0 to 999 before 1970 too: -1 gives 999 and second -1, which is 23:59:59.999 on
    // 31 December 1969 in UTC.
    const int millisecond = static_cast<int>((timeMs % 1000 + 1000) % 1000);
    const std::time_t seconds = (timeMs - millisecond) / 1000;
    std::tm fields{};
    convert(&seconds, &fields);
    return {.year = fields.tm_year + FIRST_YEAR,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = millisecond,
            .weekday = fields.tm_wday,
            .dayOfYear = fields.tm_yday + 1,
            .utcOffsetMinutes = static_cast<int>(fields.tm_gmtoff / 60)};
}

std::int64_t join(const Date& date, std::time_t (*convert)(std::tm*)) {
    std::tm fields{};
    fields.tm_year = date.year - FIRST_YEAR;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // Leaves it to `mktime` to find out whether summer time applies.
    fields.tm_isdst = -1;
    return std::int64_t{convert(&fields)} * 1000 + date.millisecond;
}

} // namespace

Date Date::now() {
    return local(WallClock::nowMs());
}

Date Date::local(std::int64_t timeMs) {
    // `localtime_r` need not read the time zone setting by itself.
    tzset();
    return split(timeMs, localtime_r);
}

Date Date::utc(std::int64_t timeMs) {
    return split(timeMs, gmtime_r);
}

std::int64_t Date::localTimeMs() const {
    return join(*this, std::mktime);
}

std::int64_t Date::utcTimeMs() const {
    return join(*this, timegm);
}

} // namespace platform
