#include "tools/flood/Flooders.h"

#include "platform/time/WallClock.h"
#include "rules/DuelMessages.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace flood {
namespace {

using platform::Bytes;
using platform::WallClock;

constexpr int BOSS = 1;
/// Enough rounds of asking and leaving for one write to fill what the kernel will take.
constexpr int ROUNDS_PER_BURST = 4096;
constexpr int POLL_MS = 5;
constexpr double RECONNECT_SECONDS = 0.2;

Bytes burst() {
    Bytes bytes;
    for (int round = 0; round < ROUNDS_PER_BURST; ++round) {
        for (const Bytes& message : {rules::encodeMessage(rules::GetCurrentRoomMessage{BOSS}),
                                     rules::encodeMessage(rules::LeaveRoomMessage{})})
            bytes.insert(bytes.end(), message.begin(), message.end());
    }
    return bytes;
}

/// One flooder's socket and how far it is through the bytes it means to write.
struct Line {
    int descriptor = -1;
    Bytes pending;
    std::size_t sent = 0;
    double reconnectAt = 0;
};

int connectTo(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor < 0 || connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (descriptor >= 0)
            close(descriptor);
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    return descriptor;
}

} // namespace

Flooders::Flooders(int duelPort, std::vector<std::string> tokens, double seconds)
    : _port(duelPort), _tokens(std::move(tokens)), _thread(&Flooders::run, this, seconds) {}

Flooders::~Flooders() {
    stop();
}

Flooders::Figures Flooders::stop() {
    _stopping = true;
    if (_thread.joinable())
        _thread.join();
    return _figures;
}

void Flooders::run(double seconds) {
    const Bytes flood = burst();
    const double end = WallClock::realUptime() + seconds;
    std::vector<Line> lines(_tokens.size());
    std::vector<pollfd> waiting;
    while (!_stopping && WallClock::realUptime() < end) {
        const double now = WallClock::realUptime();
        waiting.clear();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            Line& line = lines[index];
            if (line.descriptor < 0 && now >= line.reconnectAt) {
                line.descriptor = connectTo(_port);
                line.pending = rules::encodeMessage(rules::AuthTryMessage{_tokens[index], "1.3.0"});
                line.sent = 0;
            }
            if (line.descriptor >= 0)
                waiting.push_back({line.descriptor, POLLOUT, 0});
        }
        poll(waiting.data(), waiting.size(), POLL_MS);
        for (Line& line : lines) {
            if (line.descriptor < 0)
                continue;
            if (line.sent == line.pending.size())
                std::tie(line.pending, line.sent) = std::pair(flood, 0);
            const ssize_t written =
                send(line.descriptor, line.pending.data() + line.sent, line.pending.size() - line.sent, MSG_NOSIGNAL);
            if (written > 0) {
                line.sent += static_cast<std::size_t>(written);
                _figures.bytesWritten += written;
            } else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                close(std::exchange(line.descriptor, -1));
                line.reconnectAt = now + RECONNECT_SECONDS;
                ++_figures.dropped;
            }
        }
    }
    for (const Line& line : lines) {
        if (line.descriptor >= 0)
            close(line.descriptor);
    }
}

} // namespace flood
