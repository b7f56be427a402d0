#pragma once

#include "fw/Prelude.h"
#include "platform/events/Signal.h"

#include <deque>

namespace fw {

/// The lines of the on-screen debug console. They wait here until a console is made, if one ever is.
class ConsoleLog {
public:
    /// Older lines are dropped.
    static constexpr std::size_t MAX_LINES = 500;

    static void write(const Value::List& values);

    /// Oldest first.
    static const std::deque<std::string>& lines();
    static Signal<std::string>& lineAdded();
};

/// Writes its values as one line of the on-screen console.
template <class... Values>
void log(const Values&... values) {
    ConsoleLog::write(Value::list({Value(values)...}).items());
}

} // namespace fw
