#include "tools/flood/WebFloods.h"

#include "platform/data/Remoting.h"
#include "platform/storage/SigningString.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <deque>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace flood {
namespace {

using platform::WallClock;

/// Together more than the server once held from all addresses, and far more than it lets one address hold.
constexpr std::size_t CHURNED_AT_ONCE = 100;
constexpr std::string_view HALF_REQUEST = "POST /amf/amf/appid/162/ HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf";
constexpr int UPLOAD_PIECES = 30;

/// One flooder's socket, how far it is through its batch, and the tail of what it read, where a status line may have
/// been cut in two.
struct Line {
    int descriptor = -1;
    std::size_t sent = 0;
    std::string tail;
    double reconnectAt = 0;
};

void countAnswers(Line& line, std::string_view bytes, WebFlooders::Figures& figures) {
    std::string seen = line.tail + std::string(bytes);
    for (std::size_t at = seen.find(STATUS_LINE); at != std::string::npos; at = seen.find(STATUS_LINE, at + 1)) {
        if (at + STATUS_LINE.size() + 3 > seen.size())
            break;
        ++figures.answers;
        figures.refused += seen.compare(at + STATUS_LINE.size(), 3, "429") == 0 ? 1 : 0;
    }
    line.tail = seen.substr(seen.size() - std::min(seen.size(), STATUS_LINE.size() + 2));
}

} // namespace

int connectFrom(int port, const std::string& from, bool blocking) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool made = descriptor >= 0 && inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
                      bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                      connect(descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
    if (!made) {
        if (descriptor >= 0)
            close(descriptor);
        return -1;
    }
    if (!blocking)
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    return descriptor;
}

std::string httpRequest(std::string_view method, std::string_view target, std::string_view body,
                        std::string_view contentType) {
    return fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", method,
                       target, contentType, body.size(), body);
}

int portOf(const std::string& gatewayUrl) {
    const std::size_t colon = gatewayUrl.find(':', gatewayUrl.find("//"));
    return std::stoi(gatewayUrl.substr(colon + 1));
}

std::string signedTarget(const std::string& gatewayUrl, const std::string& signingString,
                         const std::string& sessionId) {
    const std::string path = gatewayUrl.substr(gatewayUrl.find('/', gatewayUrl.find("//") + 2));
    const std::string stamp = std::to_string(WallClock::nowMs());
    return fmt::format("{}162/{}?sid=0&t={}&h={}", path, sessionId.empty() ? "" : "sid/" + sessionId, stamp,
                       platform::signStamp(stamp, signingString));
}

std::string remoteCalls(const std::string& method, int calls) {
    platform::RemotingPacket packet;
    for (int call = 1; call <= calls; ++call)
        packet.messages.push_back({"MobileService.1.3.1." + method, fmt::format("/{}", call), platform::Value::list()});
    return std::string(platform::asText(platform::encodeRemoting(packet)));
}

WebFlooders::WebFlooders(int port, int connections, std::string batch, double seconds)
    : _port(port), _connections(connections), _batch(std::move(batch)) {
    _background.start(1, seconds, [this] { run(); });
}

WebFlooders::Figures WebFlooders::stop() {
    _background.stop();
    return _figures;
}

void WebFlooders::run() {
    std::vector<Line> lines(static_cast<std::size_t>(_connections));
    std::vector<pollfd> waiting;
    std::string received(READ_SIZE, '\0');
    while (_background.running()) {
        const double now = WallClock::realUptime();
        waiting.clear();
        for (Line& line : lines) {
            if (line.descriptor < 0 && now >= line.reconnectAt)
                line = {.descriptor = connectFrom(_port, "127.0.0.1", false), .reconnectAt = now + RECONNECT_SECONDS};
            if (line.descriptor >= 0)
                waiting.push_back({line.descriptor, POLLOUT | POLLIN, 0});
        }
        poll(waiting.data(), waiting.size(), POLL_MS);
        for (Line& line : lines) {
            if (line.descriptor < 0)
                continue;
            ssize_t read = 0;
            while ((read = recv(line.descriptor, received.data(), received.size(), MSG_DONTWAIT)) > 0)
                countAnswers(line, std::string_view(received).substr(0, static_cast<std::size_t>(read)), _figures);
            line.sent %= _batch.size();
            const ssize_t written =
                read == 0 ? -1
                          : send(line.descriptor, _batch.data() + line.sent, _batch.size() - line.sent, MSG_NOSIGNAL);
            if (written > 0) {
                line.sent += static_cast<std::size_t>(written);
                _figures.bytesWritten += written;
            } else if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                close(std::exchange(line.descriptor, -1));
                line.reconnectAt = now + RECONNECT_SECONDS;
                ++_figures.closed;
            }
        }
    }
    for (const Line& line : lines) {
        if (line.descriptor >= 0)
            close(line.descriptor);
    }
}

Churners::Churners(int port, int threads, double seconds) : _port(port) {
    _background.start(threads, seconds, [this] { run(); });
}

long Churners::stop() {
    _background.stop();
    return _opened;
}

void Churners::run() {
    std::deque<int> open;
    while (_background.running()) {
        const int descriptor = connectFrom(_port, "127.0.0.1", false);
        if (descriptor >= 0) {
            ++_opened;
            send(descriptor, HALF_REQUEST.data(), HALF_REQUEST.size(), MSG_NOSIGNAL);
            open.push_back(descriptor);
        }
        while (open.size() > CHURNED_AT_ONCE || (descriptor < 0 && !open.empty())) {
            close(open.front());
            open.pop_front();
        }
    }
    for (const int descriptor : open)
        close(descriptor);
}

std::optional<std::string> sendSlowly(int port, const std::string& from, const std::string& request, double seconds,
                                      double patience) {
    const int descriptor = connectFrom(port, from, true);
    if (descriptor < 0)
        return std::nullopt;
    const std::size_t piece = request.size() / UPLOAD_PIECES + 1;
    for (std::size_t at = 0; at < request.size(); at += piece) {
        if (send(descriptor, request.data() + at, std::min(piece, request.size() - at), MSG_NOSIGNAL) <= 0)
            break;
        usleep(static_cast<useconds_t>(seconds / UPLOAD_PIECES * 1e6));
    }
    const timeval wait{.tv_sec = static_cast<time_t>(patience), .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    std::string received(READ_SIZE, '\0');
    std::optional<std::string> body;
    for (ssize_t read = 0; !body && (read = recv(descriptor, received.data(), received.size(), 0)) > 0;) {
        answer.append(received, 0, static_cast<std::size_t>(read));
        const std::size_t headersEnd = answer.find("\r\n\r\n");
        const std::size_t length = answer.find("Content-Length: ");
        if (headersEnd == std::string::npos || length == std::string::npos)
            continue;
        const std::size_t size = std::stoul(answer.substr(length + 16));
        if (answer.size() >= headersEnd + 4 + size && answer.starts_with("HTTP/1.1 200"))
            body = answer.substr(headersEnd + 4, size);
    }
    close(descriptor);
    return body;
}

} // namespace flood
