#pragma once

#include "fw/Prelude.h"

namespace fw {

/// On whose behalf a line is written: `this`, `typeid(SomeClass)` in static code, or nobody.
struct LogCaller {
    LogCaller() = default;
    LogCaller(const std::type_info& callerType) : type(&callerType) {}
    template <class T>
    LogCaller(const T* caller) : type(caller ? &typeid(*caller) : nullptr) {}

    const std::type_info* type = nullptr;
};

/// A destination of log lines, with one operation for each level.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void d(const Value& data, LogCaller caller, const Value& options) = 0;
    virtual void i(const Value& data, LogCaller caller, const Value& options) = 0;
    virtual void e(const Value& data, LogCaller caller, const Value& options) = 0;
    virtual void w(const Value& data, LogCaller caller, const Value& options) = 0;
    virtual void clear() = 0;
};

} // namespace fw
