// Floods of the gateway from plain sockets on threads of their own, so that the measuring side's loop never waits for
// them: connections that pipeline a batch of requests over and over, connections opened and dropped as fast as they
// go, and one honest upload sent slowly.
#pragma once

#include "tools/flood/Background.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace flood {

/// How the gateway floods wait on their sockets, come back once closed, read, and find each answer's status.
inline constexpr int POLL_MS = 5;
inline constexpr double RECONNECT_SECONDS = 0.05;
inline constexpr std::size_t READ_SIZE = std::size_t{64} << 10U;
inline constexpr std::string_view STATUS_LINE = "HTTP/1.1 ";

/// A TCP connection to the gateway's `port` on this machine from the loopback address `from`, blocking while it
/// connects and then as `blocking` says; -1 when the connection could not be made.
int connectFrom(int port, const std::string& from, bool blocking);

/// One HTTP/1.1 request, kept alive.
std::string httpRequest(std::string_view method, std::string_view target, std::string_view body = {},
                        std::string_view contentType = "application/x-amf");

/// The gateway's port, from its URL.
int portOf(const std::string& gatewayUrl);

/// The path and query of a signed remote call, in the session if there is one.
std::string signedTarget(const std::string& gatewayUrl, const std::string& signingString,
                         const std::string& sessionId = {});

/// A remoting request of `calls` calls of `method` without arguments.
std::string remoteCalls(const std::string& method, int calls);

/// Connections from 127.0.0.1 that each write `batch` over and over, pipelined, and read whatever comes back.
class WebFlooders {
public:
    struct Figures {
        long long bytesWritten = 0;
        long answers = 0;
        /// Answered with 429.
        long refused = 0;
        /// How often the server closed one of them, after which it connected again.
        long closed = 0;
    };

    /// Starts at once; stops after `seconds` at the latest.
    WebFlooders(int port, int connections, std::string batch, double seconds);

    Figures stop();

private:
    void run();

    int _port;
    int _connections;
    std::string _batch;
    Figures _figures;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

/// Threads that open connections to the gateway from 127.0.0.1, send half a request on each, and drop the oldest
/// once each holds more than an address may open: the server sees connections come and go as fast as they can.
class Churners {
public:
    Churners(int port, int threads, double seconds);

    /// Stops, and tells how many connections were opened.
    long stop();

private:
    void run();

    int _port;
    std::atomic<long> _opened = 0;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

/// Sends `request` from `from` in pieces spread over `seconds`, then waits up to `patience` for the whole answer. Gives
/// its body; nothing when no whole answer came.
std::optional<std::string> sendSlowly(int port, const std::string& from, const std::string& request, double seconds,
                                      double patience);

} // namespace flood
