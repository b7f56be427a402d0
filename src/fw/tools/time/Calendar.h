#pragma once

#include "platform/time/Date.h"

namespace fw {

/// The day of the year of a moment in local time; 1 for 1 January.
inline int getnDay(std::int64_t dateMs) {
    return platform::Date::local(dateMs).dayOfYear;
}

} // namespace fw
