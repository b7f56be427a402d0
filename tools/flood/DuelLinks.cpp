#include "tools/flood/DuelLinks.h"

#include "platform/time/WallClock.h"
#include "rules/DuelMessages.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <utility>

namespace flood {

using platform::Bytes;
using platform::ByteView;

namespace {

constexpr std::size_t READ_BYTES = 16 << 10;

} // namespace

DuelLink::DuelLink(DuelLink&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _out(std::move(other._out)),
      _sent(std::exchange(other._sent, 0)), _frames(std::move(other._frames)) {}

DuelLink& DuelLink::operator=(DuelLink&& other) noexcept {
    if (this != &other) {
        close();
        _descriptor = std::exchange(other._descriptor, -1);
        _out = std::move(other._out);
        _sent = std::exchange(other._sent, 0);
        _frames = std::move(other._frames);
    }
    return *this;
}

bool DuelLink::open(int port, const std::string& from) {
    close();
    _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (_descriptor < 0)
        return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
                       bind(_descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    const int connected = bound ? connect(_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) : -1;
    if (connected != 0 && (!bound || errno != EINPROGRESS)) {
        close();
        return false;
    }
    return true;
}

void DuelLink::close() {
    if (_descriptor >= 0)
        ::close(std::exchange(_descriptor, -1));
    _out.clear();
    _sent = 0;
    _frames.reset();
}

void DuelLink::say(ByteView bytes) {
    if (_sent == _out.size())
        std::tie(_out, _sent) = std::pair(Bytes(), 0);
    _out.insert(_out.end(), bytes.begin(), bytes.end());
}

std::size_t DuelLink::flush() {
    if (_descriptor < 0 || !hasUnsent())
        return 0;
    const ssize_t written = send(_descriptor, _out.data() + _sent, _out.size() - _sent, MSG_NOSIGNAL);
    if (written > 0) {
        _sent += static_cast<std::size_t>(written);
        return static_cast<std::size_t>(written);
    }
    // A link still connecting takes nothing yet.
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)
        close();
    return 0;
}

std::vector<rules::Frame> DuelLink::read() {
    std::vector<rules::Frame> frames;
    std::array<std::uint8_t, READ_BYTES> bytes{};
    while (_descriptor >= 0) {
        const ssize_t got = recv(_descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN))
            break;
        if (got <= 0) {
            close();
            break;
        }
        _frames.feed(ByteView(bytes.data(), static_cast<std::size_t>(got)));
        while (auto frame = _frames.next())
            frames.push_back(std::move(*frame));
    }
    return frames;
}

Crowd::Crowd(int port, std::vector<Line> lines, Behaviour& behaviour, double seconds, double reopenSeconds,
             bool answersPings)
    : _port(port), _lines(std::move(lines)), _behaviour(behaviour), _reopenSeconds(reopenSeconds),
      _answersPings(answersPings) {
    _background.start(1, seconds, [this] { run(); });
}

Crowd::Figures Crowd::stop() {
    _background.stop();
    return _figures;
}

void Crowd::run() {
    constexpr int POLL_MS = 5;
    std::vector<DuelLink*> links;
    for (Line& line : _lines)
        links.push_back(&line.link);
    while (_background.running()) {
        const double now = platform::WallClock::realUptime();
        for (Line& line : _lines) {
            if (line.link.isOpen() || now < line.reopenAt)
                continue;
            line.loggedIn = false;
            line.openedAt = now;
            line.reopenAt = now + _reopenSeconds;
            if (!line.link.open(_port, line.from))
                continue;
            ++_figures.opened;
            if (!line.token.empty())
                line.link.say(rules::encodeMessage(rules::AuthTryMessage{line.token, "1.3.0"}));
        }
        _behaviour.round(now);
        waitOn(links, POLL_MS);
        for (Line& line : _lines)
            serve(line, now);
    }
    for (Line& line : _lines) {
        _figures.loggedIn += line.link.isOpen() && line.loggedIn ? 1 : 0;
        line.link.close();
    }
}

void Crowd::serve(Line& line, double now) {
    if (!line.link.isOpen())
        return;
    const std::vector<rules::Frame> frames = line.link.read();
    // What came before the server closed the link is heard all the same.
    const bool closedByServer = !line.link.isOpen();
    for (const rules::Frame& frame : frames) {
        if (!closedByServer && !line.link.isOpen())
            break;
        line.loggedIn = line.loggedIn || frame.type == rules::AuthSuccessMessage::TYPE;
        if (_answersPings && frame.type == rules::PingMessage::TYPE)
            line.link.say(rules::encodeMessage(rules::PongMessage{}));
        _behaviour.heard(line, frame);
    }
    if (line.link.isOpen())
        _behaviour.tick(line, now);
    _figures.bytesWritten += static_cast<long long>(line.link.flush());
    if (!line.link.isOpen()) {
        ++_figures.closed;
        line.loggedIn = false;
        line.reopenAt = now + _reopenSeconds;
    }
}

void waitOn(const std::vector<DuelLink*>& links, int milliseconds) {
    std::vector<pollfd> waiting;
    for (const DuelLink* link : links) {
        if (link->isOpen())
            waiting.push_back({link->descriptor(), static_cast<short>(POLLIN | (link->hasUnsent() ? POLLOUT : 0)), 0});
    }
    poll(waiting.data(), waiting.size(), milliseconds);
}

double residentMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    constexpr std::string_view FIELD = "VmRSS:";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(FIELD))
            return std::stod(line.substr(FIELD.size())) / 1024;
    }
    return 0;
}

} // namespace flood
