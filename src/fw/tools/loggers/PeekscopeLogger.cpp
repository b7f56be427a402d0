/*
 * Turns log calls into JSON records and streams them to a console whose address comes from the
 * environment. The constructor decides once whether there is a client, and without one every call
 * returns early. The client gathers text until its socket has connected or failed, and then writes
 * at once.
 */
#include "fw/tools/loggers/PeekscopeLogger.h"

#include "fw/tools/data/Stringifier.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/net/Socket.h"

#include <cstdlib>

namespace fw {

/// Holds back what is written while it connects, and drops everything once the console is gone.
class PeekscopeLogger::Client : public Object {
public:
    void connect(const std::string& host, int port) {
        // Failure also leads to `flush`: it ends the waiting, so `_unsent` does not grow for the
        // rest of the run.
        _socket->setHandlers({.onConnect = callback(&Client::flush), .onError = callback(&Client::flush)});
        _socket->connect(host, port);
    }

    void send(const Value& message) {
        // The newline is what separates one message from the next on the stream.
        _unsent += encodeJson(message) + "\n";
        if (!_connecting)
            flush();
    }

private:
    void flush() {
        _connecting = false;
        _socket->write(asBytes(std::exchange(_unsent, {})));
    }

    Ref<Socket> _socket = make<Socket>();
    std::string _unsent;
    bool _connecting = true;
};

PeekscopeLogger::PeekscopeLogger() {
    const char* address = std::getenv("WHISKORA_DEBUG_CONSOLE");
    const auto parts = split(address ? address : "", ":");
    // "localhost:5840" gives two parts. An unset variable or an address with more colons does not,
    // and leaves `_client` empty.
    if (parts.size() != 2)
        return;
    _client = make<Client>();
    _client->connect(parts[0], Value(parts[1]).toInt());
}

void PeekscopeLogger::clear() {
    if (_client)
        _client->send(Value::record({{"clear", true}}));
}

void PeekscopeLogger::trace(const Value& data, LogCaller caller, int color) {
    if (!_client)
        return;
    const std::string from = caller.type ? qualifiedClassName(*caller.type) : "";
    _client->send(Value::record({{"caller", from}, {"data", data}, {"person", ""}, {"label", ""}, {"color", color}}));
}

} // namespace fw
