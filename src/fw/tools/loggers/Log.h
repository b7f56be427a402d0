#pragma once

#include "fw/tools/loggers/ILogger.h"

namespace fw {

/// Hands each line to every registered logger: `Log::i("Info : Call " + method, this)`. Without the debug flag there
/// are no loggers, and nothing is written.
class Log {
public:
    static void addLogger(Ref<ILogger> logger);

    static void d(const Value& data, LogCaller caller = {}, const Value& options = {});
    static void i(const Value& data, LogCaller caller = {}, const Value& options = {});
    /// Also reported as `Problem::Error`, loggers or not.
    static void e(const Value& data, LogCaller caller = {}, const Value& options = {});
    static void w(const Value& data, LogCaller caller = {}, const Value& options = {});
    static void clear();
};

} // namespace fw
