#pragma once

#include "fw/tools/loggers/ILogger.h"

namespace fw {

/// Sends lines, coloured by level, to a remote debugging console: one JSON object a line over TCP, so that
/// `nc -l 5840` is console enough. It opens no socket unless WHISKORA_DEBUG_CONSOLE holds a "host:port".
class PeekscopeLogger : public ILogger {
public:
    static constexpr int DEBUG_COLOR = 0x000000;
    static constexpr int INFO_COLOR = 0x006900;
    static constexpr int ERROR_COLOR = 0x690000;
    static constexpr int WARNING_COLOR = 0x696900;

    PeekscopeLogger();

    void d(const Value& data, LogCaller caller, const Value&) override { trace(data, caller, DEBUG_COLOR); }
    void i(const Value& data, LogCaller caller, const Value&) override { trace(data, caller, INFO_COLOR); }
    void e(const Value& data, LogCaller caller, const Value&) override { trace(data, caller, ERROR_COLOR); }
    void w(const Value& data, LogCaller caller, const Value&) override { trace(data, caller, WARNING_COLOR); }
    void clear() override;

private:
    class Client;

    void trace(const Value& data, LogCaller caller, int color);

    Ref<Client> _client;
};

} // namespace fw
