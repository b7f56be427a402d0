#pragma once

#include "fw/tools/loggers/ILogger.h"

namespace fw {

/// Writes lines behind their caller's class name, and records as an indented tree. The level is not shown.
class TraceLogger : public ILogger {
public:
    /// Writes to standard error, which leaves standard output to the programs' own answers.
    TraceLogger();
    explicit TraceLogger(std::ostream& out) : _out(out) {}

    void d(const Value& data, LogCaller caller, const Value& options) override;
    void i(const Value& data, LogCaller caller, const Value& options) override { d(data, caller, options); }
    void e(const Value& data, LogCaller caller, const Value& options) override { d(data, caller, options); }
    void w(const Value& data, LogCaller caller, const Value& options) override { d(data, caller, options); }
    void clear() override {}

private:
    void dump(const Value& value, const std::string& key, const std::string& indent);

    std::ostream& _out;
    std::string _from;
};

} // namespace fw
