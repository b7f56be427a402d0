#pragma once

#include "platform/events/Signal.h"

#include <string>

namespace platform {

/// Something went wrong that the game survives but that a developer wants to hear of.
enum class Problem {
    Error,          ///< an error-level log line
    MissingTexture, ///< a picture was asked for by a name that no loaded atlas has
    MissingText,    ///< a translation key is absent
    BadContent,     ///< a content file is missing or damaged
};

/// Tells the observers of `problems()`. Bad content is also named on standard error.
void report(Problem problem, const std::string& detail);

/// Scripted runs and tests listen here and fail on what they did not expect.
Signal<Problem, std::string>& problems();

const char* describe(Problem problem);

} // namespace platform
