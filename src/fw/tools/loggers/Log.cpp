/*
 * Passes each call on to the registered loggers through one template, which takes the `ILogger`
 * operation as a member pointer.
 */
#include "fw/tools/loggers/Log.h"

#include "platform/ProcessState.h"
#include "platform/Report.h"

namespace fw {
namespace {

std::vector<Ref<ILogger>> loggers;
const bool kept = (platform::ProcessState::keep(loggers), true);

template <class Operation, class... Args>
void tellLoggers(Operation operation, const Args&... args) {
    // Walks a copy of the list: a logger that registers another one while it is being told cannot
    // invalidate the loop, and the newcomer starts with the next line.
    for (const auto& logger : std::vector(loggers))
        std::invoke(operation, *logger, args...);
}

} // namespace

void Log::addLogger(Ref<ILogger> logger) {
    loggers.push_back(std::move(logger));
}

void Log::d(const Value& data, LogCaller caller, const Value& options) {
    tellLoggers(&ILogger::d, data, caller, options);
}

void Log::i(const Value& data, LogCaller caller, const Value& options) {
    tellLoggers(&ILogger::i, data, caller, options);
}

void Log::e(const Value& data, LogCaller caller, const Value& options) {
    tellLoggers(&ILogger::e, data, caller, options);
    // Stands outside the loop over the loggers, so an empty list does not silence it.
    report(Problem::Error, data.toText("null"));
}

void Log::w(const Value& data, LogCaller caller, const Value& options) {
    tellLoggers(&ILogger::w, data, caller, options);
}

void Log::clear() {
    tellLoggers(&ILogger::clear);
}

} // namespace fw
