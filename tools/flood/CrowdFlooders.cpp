#include "tools/flood/CrowdFlooders.h"

#include "tools/flood/WebFloods.h"

#include "platform/time/WallClock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace flood {
namespace {

using platform::WallClock;

struct Line {
    int descriptor = -1;
    std::string batch;
    std::size_t sent = 0;
    long serial = 0;
    /// Where a status line may have been cut in two.
    std::string tail;
    double reconnectAt = 0;
};

void countAnswers(Line& line, std::string_view bytes, CrowdFlooders::Figures& figures) {
    const std::string seen = line.tail + std::string(bytes);
    for (std::size_t at = seen.find(STATUS_LINE); at != std::string::npos; at = seen.find(STATUS_LINE, at + 1)) {
        if (at + STATUS_LINE.size() + 3 > seen.size())
            break;
        ++figures.answers;
        figures.refused += seen.compare(at + STATUS_LINE.size(), 3, "429") == 0 ? 1 : 0;
    }
    line.tail = seen.substr(seen.size() - std::min(seen.size(), STATUS_LINE.size() + 2));
}

/// Once `seen` holds a whole answer.
std::optional<Answer> answerIn(const std::string& seen) {
    const std::size_t headersEnd = seen.find("\r\n\r\n");
    const std::size_t length = seen.find("Content-Length: ");
    if (!seen.starts_with(STATUS_LINE) || headersEnd == std::string::npos || length == std::string::npos ||
        length > headersEnd)
        return std::nullopt;
    const std::size_t size = std::stoul(seen.substr(length + 16));
    if (seen.size() < headersEnd + 4 + size)
        return std::nullopt;
    return Answer{std::stoi(seen.substr(STATUS_LINE.size(), 3)), seen.substr(headersEnd + 4, size)};
}

} // namespace

std::optional<Answer> askOnce(int port, const std::string& from, const std::string& request, double patience) {
    const int descriptor = connectFrom(port, from, true);
    if (descriptor < 0)
        return std::nullopt;
    const double deadline = WallClock::realUptime() + patience;
    const timeval wait{.tv_sec = static_cast<time_t>(patience), .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::optional<Answer> answer;
    if (send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        std::string seen;
        std::string received(READ_SIZE, '\0');
        for (ssize_t read = 0; !answer && WallClock::realUptime() < deadline &&
                               (read = recv(descriptor, received.data(), received.size(), 0)) > 0;) {
            seen.append(received, 0, static_cast<std::size_t>(read));
            answer = answerIn(seen);
        }
    }
    close(descriptor);
    return answer;
}

std::string repeatedRequest(const std::string& request, int times) {
    std::string batch;
    for (int time = 0; time < times; ++time)
        batch += request;
    return batch;
}

CrowdFlooders::CrowdFlooders(int port, std::vector<std::string> from, Batch batch, double seconds)
    : _port(port), _from(std::move(from)), _batch(std::move(batch)) {
    _background.start(1, seconds, [this] { run(); });
}

CrowdFlooders::Figures CrowdFlooders::stop() {
    _background.stop();
    return _figures;
}

void CrowdFlooders::run() {
    std::vector<Line> lines(_from.size());
    std::vector<pollfd> waiting;
    std::string received(READ_SIZE, '\0');
    while (_background.running()) {
        const double now = WallClock::realUptime();
        waiting.clear();
        for (std::size_t index = 0; index < lines.size(); ++index) {
            Line& line = lines[index];
            if (line.descriptor < 0 && now >= line.reconnectAt) {
                line.descriptor = connectFrom(_port, _from[index], false);
                line.reconnectAt = now + RECONNECT_SECONDS;
                line.tail.clear();
            }
            if (line.descriptor >= 0)
                waiting.push_back({line.descriptor, POLLOUT | POLLIN, 0});
        }
        poll(waiting.data(), waiting.size(), POLL_MS);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            Line& line = lines[index];
            if (line.descriptor < 0)
                continue;
            ssize_t read = 0;
            while ((read = recv(line.descriptor, received.data(), received.size(), MSG_DONTWAIT)) > 0)
                countAnswers(line, std::string_view(received).substr(0, static_cast<std::size_t>(read)), _figures);
            if (line.sent == line.batch.size()) {
                line.batch = _batch(index, line.serial++);
                line.sent = 0;
            }
            const ssize_t written = read == 0 ? -1
                                              : send(line.descriptor, line.batch.data() + line.sent,
                                                     line.batch.size() - line.sent, MSG_NOSIGNAL);
            if (written > 0) {
                line.sent += static_cast<std::size_t>(written);
            } else if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                close(std::exchange(line.descriptor, -1));
                line.reconnectAt = now + RECONNECT_SECONDS;
                line.sent = line.batch.size();
                ++_figures.closed;
            }
        }
    }
    for (const Line& line : lines) {
        if (line.descriptor >= 0)
            close(line.descriptor);
    }
}

} // namespace flood
