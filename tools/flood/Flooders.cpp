#include "tools/flood/Flooders.h"

#include "platform/time/WallClock.h"
#include "rules/DuelMessages.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace flood {

using platform::Bytes;
using platform::WallClock;

namespace {

constexpr int POLL_MS = 5;
constexpr double RECONNECT_SECONDS = 0.2;
constexpr std::size_t READ_BYTES = 16 << 10;

int connectTo(int port, const std::string& from) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = from.empty() || (inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
                                        bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0);
    if (descriptor < 0 || !bound || connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (descriptor >= 0)
            close(descriptor);
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    return descriptor;
}

} // namespace

/// One flooder's socket and how far it is through the bytes it means to write.
struct Flooders::Line {
    int descriptor = -1;
    Bytes pending;
    std::size_t sent = 0;
    double reconnectAt = 0;
    rules::FrameReader frames;
    bool loggedIn = false;
};

Bytes repeated(const std::vector<Bytes>& messages, int rounds) {
    Bytes bytes;
    for (int round = 0; round < rounds; ++round) {
        for (const Bytes& message : messages)
            bytes.insert(bytes.end(), message.begin(), message.end());
    }
    return bytes;
}

Flooders::Flooders(int duelPort, Plan plan, double seconds) : _port(duelPort), _plan(std::move(plan)) {
    _background.start(1, seconds, [this] { run(); });
}

Flooders::Figures Flooders::stop() {
    _background.stop();
    return _figures;
}

void Flooders::run() {
    std::vector<Line> lines(_plan.tokens.size());
    std::vector<pollfd> waiting;
    while (_background.running()) {
        const double now = WallClock::realUptime();
        waiting.clear();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            Line& line = lines[index];
            if (line.descriptor < 0 && now >= line.reconnectAt)
                open(line, index);
            const bool writes = line.sent < line.pending.size() || !_plan.burst.empty();
            const short events = static_cast<short>((writes ? POLLOUT : 0) | (_plan.answersPings ? POLLIN : 0));
            if (line.descriptor >= 0)
                waiting.push_back({line.descriptor, events, 0});
        }
        poll(waiting.data(), waiting.size(), POLL_MS);
        for (Line& line : lines) {
            if (line.descriptor >= 0 && _plan.answersPings)
                read(line);
            if (line.descriptor >= 0)
                write(line);
            if (line.descriptor < 0 && line.reconnectAt <= now)
                drop(line, now);
        }
    }
    for (const Line& line : lines) {
        _figures.held += line.loggedIn ? 1 : 0;
        if (line.descriptor >= 0)
            close(line.descriptor);
    }
}

void Flooders::open(Line& line, std::size_t index) {
    line.descriptor = connectTo(_port, index < _plan.from.size() ? _plan.from[index] : "");
    line.pending = rules::encodeMessage(rules::AuthTryMessage{_plan.tokens[index], "1.3.0"});
    line.sent = 0;
    line.frames.reset();
    line.loggedIn = false;
    if (line.descriptor < 0)
        line.reconnectAt = WallClock::realUptime() + RECONNECT_SECONDS;
}

void Flooders::write(Line& line) {
    if (line.sent == line.pending.size()) {
        if (_plan.burst.empty())
            return;
        std::tie(line.pending, line.sent) = std::pair(_plan.burst, 0);
    }
    const ssize_t written =
        send(line.descriptor, line.pending.data() + line.sent, line.pending.size() - line.sent, MSG_NOSIGNAL);
    if (written > 0) {
        line.sent += static_cast<std::size_t>(written);
        _figures.bytesWritten += written;
    } else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        close(std::exchange(line.descriptor, -1));
    }
}

void Flooders::read(Line& line) {
    std::array<std::uint8_t, READ_BYTES> bytes{};
    const ssize_t got = recv(line.descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        close(std::exchange(line.descriptor, -1));
        return;
    }
    if (got < 0)
        return;
    line.frames.feed(platform::ByteView(bytes.data(), static_cast<std::size_t>(got)));
    while (const auto frame = line.frames.next()) {
        line.loggedIn = line.loggedIn || frame->type == rules::AuthSuccessMessage::TYPE;
        if (frame->type == rules::PingMessage::TYPE) {
            const Bytes pong = rules::encodeMessage(rules::PongMessage{});
            line.pending.erase(line.pending.begin(), line.pending.begin() + static_cast<std::ptrdiff_t>(line.sent));
            line.sent = 0;
            line.pending.insert(line.pending.end(), pong.begin(), pong.end());
        }
    }
}

// A line whose socket has just closed counts once, and tries again a little later.
void Flooders::drop(Line& line, double now) {
    line.reconnectAt = now + RECONNECT_SECONDS;
    line.loggedIn = false;
    ++_figures.dropped;
}

} // namespace flood
