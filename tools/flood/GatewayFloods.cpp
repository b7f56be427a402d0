#include "tools/flood/GatewayFloods.h"

#include "tools/flood/WebFloods.h"

#include "platform/data/Remoting.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace flood {
namespace {

using platform::WallClock;

constexpr int NAME_ADDRESSES = 8;
constexpr int CALLS_PER_REQUEST = 16;
constexpr std::size_t NAME_SIZE = 16'000;
constexpr int CROWD_ADDRESSES = 12;
constexpr int CONNECTIONS_PER_ADDRESS = 32;
constexpr int SILENT_ADDRESSES = 384;
/// A text referred to again and again, so that a request of about 200 KB unfolds to nearly the 4 MB it may.
constexpr std::size_t HELD_TEXT_SIZE = 200'000;
constexpr int HELD_TEXT_COPIES = 19;
constexpr double TRICKLE_BYTES_PER_SECOND = 1;

constexpr int NEWCOMER_CALLS = 10;
constexpr double NEWCOMER_PATIENCE_SECONDS = 5;
/// For the crowd to fill the gateway first.
constexpr std::chrono::seconds BEFORE_NEWCOMERS{3};
constexpr std::chrono::milliseconds BETWEEN_NEWCOMERS{500};

/// Connects without waiting; -1 when not even that could begin.
int beginConnecting(int port, const std::string& from) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool begun =
        descriptor >= 0 && inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
        bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        (connect(descriptor, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0 || errno == EINPROGRESS);
    if (!begun && descriptor >= 0)
        close(descriptor);
    return begun ? descriptor : -1;
}

/// Connections from many addresses, each writing what `next` gives it, as fast as the kernel takes it or at a pace,
/// and reading whatever comes back. A line that the server closes connects again a little later.
class Crowd {
public:
    struct Plan {
        std::vector<std::string> from;
        /// The next bytes for a line to write; nothing keeps the line silent.
        std::function<std::string()> next;
        /// For each line; 0 for as fast as it goes.
        double bytesPerSecond = 0;
        /// Otherwise the answers are left unread.
        bool reads = true;
    };

    Crowd(int port, Plan plan, double seconds) : _port(port), _plan(std::move(plan)) {
        _background.start(1, seconds, [this] { run(); });
    }

    Figures stop() {
        _background.stop();
        return {{"flood_connections", std::to_string(_plan.from.size())},
                {"flood_mb_written", fmt::format("{:.1f}", static_cast<double>(_written) / (1 << 20))},
                {"flood_answers", std::to_string(_answers)},
                {"flood_connections_closed", std::to_string(_closed)}};
    }

private:
    struct Line {
        int descriptor = -1;
        std::string pending;
        std::size_t sent = 0;
        double reconnectAt = 0;
        double nextByteAt = 0;
    };

    void run() {
        std::vector<Line> lines(_plan.from.size());
        std::vector<pollfd> waiting;
        std::string received(READ_SIZE, '\0');
        while (_background.running()) {
            const double now = WallClock::realUptime();
            waiting.clear();
            for (std::size_t index = 0; index < lines.size(); ++index) {
                if (lines[index].descriptor < 0 && now >= lines[index].reconnectAt)
                    lines[index] = {.descriptor = beginConnecting(_port, _plan.from[index]),
                                    .reconnectAt = now + RECONNECT_SECONDS,
                                    .nextByteAt = now};
                if (lines[index].descriptor >= 0)
                    waiting.push_back({lines[index].descriptor, POLLIN | POLLOUT, 0});
            }
            poll(waiting.data(), waiting.size(), POLL_MS);
            for (Line& line : lines) {
                if (line.descriptor >= 0 && !serve(line, now, received))
                    drop(line, now);
            }
        }
        for (const Line& line : lines) {
            if (line.descriptor >= 0)
                close(line.descriptor);
        }
    }

    /// False once the server has closed the line.
    bool serve(Line& line, double now, std::string& received) {
        ssize_t read = -1;
        errno = EAGAIN;
        while (_plan.reads && (read = recv(line.descriptor, received.data(), received.size(), MSG_DONTWAIT)) > 0)
            countAnswers(std::string_view(received).substr(0, static_cast<std::size_t>(read)));
        if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN))
            return false;
        if (line.sent == line.pending.size() && _plan.next)
            std::tie(line.pending, line.sent) = std::pair(_plan.next(), 0);
        std::size_t allowed = line.pending.size() - line.sent;
        if (_plan.bytesPerSecond > 0) {
            allowed = now >= line.nextByteAt ? std::min<std::size_t>(allowed, 1) : 0;
            line.nextByteAt = allowed > 0 ? now + 1 / _plan.bytesPerSecond : line.nextByteAt;
        }
        if (allowed == 0)
            return true;
        const ssize_t written = send(line.descriptor, line.pending.data() + line.sent, allowed, MSG_NOSIGNAL);
        if (written > 0) {
            line.sent += static_cast<std::size_t>(written);
            _written += written;
        }
        return written >= 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN;
    }

    void drop(Line& line, double now) {
        close(std::exchange(line.descriptor, -1));
        line.reconnectAt = now + RECONNECT_SECONDS;
        ++_closed;
    }

    void countAnswers(std::string_view bytes) {
        for (std::size_t at = bytes.find(STATUS_LINE); at != std::string_view::npos;
             at = bytes.find(STATUS_LINE, at + 1))
            ++_answers;
    }

    int _port;
    Plan _plan;
    long long _written = 0;
    long _answers = 0;
    long _closed = 0;
    /// Last, so that its threads have stopped before what they use goes.
    Background _background;
};

/// One signed getUser from `from` on a connection of its own: whether its result came within the patience.
bool answeredAsNewcomer(int port, const std::string& from, const std::string& request) {
    const double deadline = WallClock::realUptime() + NEWCOMER_PATIENCE_SECONDS;
    const int descriptor = beginConnecting(port, from);
    if (descriptor < 0)
        return false;
    std::size_t sent = 0;
    std::string answer;
    std::string received(READ_SIZE, '\0');
    bool done = false;
    while (!done && WallClock::realUptime() < deadline) {
        pollfd waiting{descriptor, static_cast<short>(POLLIN | (sent < request.size() ? POLLOUT : 0)), 0};
        poll(&waiting, 1, POLL_MS);
        if (sent < request.size()) {
            const ssize_t written = send(descriptor, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            sent += written > 0 ? static_cast<std::size_t>(written) : 0;
        }
        const ssize_t read = recv(descriptor, received.data(), received.size(), MSG_DONTWAIT);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN))
            break;
        answer.append(received, 0, static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        done = answer.find("/1/onResult") != std::string::npos;
    }
    close(descriptor);
    return done;
}

/// A crowd, and newcomers who each make one call from an address of their own while it floods.
class CrowdFlood : public Flooding {
public:
    CrowdFlood(const Target& target, Crowd::Plan plan)
        : _crowd(portOf(target.server.gatewayUrl()), std::move(plan), target.seconds),
          _newcomers(&CrowdFlood::callAsNewcomers, this, target.server.gatewayUrl(), target.signingString,
                     target.honest.account.sessionId, WallClock::realUptime() + target.seconds) {}

    /// Once the newcomers have made their calls, while the crowd floods.
    Figures stop() override {
        _newcomers.join();
        Figures figures = _crowd.stop();
        figures.emplace_back("newcomer_calls_answered", fmt::format("{} of {}", _answered.load(), _asked.load()));
        return figures;
    }

private:
    void callAsNewcomers(const std::string& url, const std::string& signingString, const std::string& sessionId,
                         double end) {
        std::this_thread::sleep_for(BEFORE_NEWCOMERS);
        for (int call = 1; call <= NEWCOMER_CALLS && WallClock::realUptime() < end; ++call) {
            const std::string request =
                httpRequest("POST", signedTarget(url, signingString, sessionId), remoteCalls("getUser", 1));
            ++_asked;
            _answered += answeredAsNewcomer(portOf(url), fmt::format("127.0.5.{}", call), request) ? 1 : 0;
            std::this_thread::sleep_for(BETWEEN_NEWCOMERS);
        }
    }

    Crowd _crowd;
    std::atomic<int> _asked = 0;
    std::atomic<int> _answered = 0;
    std::thread _newcomers;
};

std::vector<std::string> addresses(std::string_view pattern, int count, int connectionsEach) {
    std::vector<std::string> from;
    for (int address = 0; address < count; ++address) {
        for (int connection = 0; connection < connectionsEach; ++connection)
            from.push_back(fmt::format(fmt::runtime(pattern), address / 250, address % 250 + 1));
    }
    return from;
}

/// Each request's calls have names that no request had before.
std::function<std::string()> newNames(const std::string& gatewayUrl) {
    const std::string path = gatewayUrl.substr(gatewayUrl.find('/', gatewayUrl.find("//") + 2)) + "162/?t=1&h=forged";
    return [path, counter = 0L]() mutable {
        platform::RemotingPacket packet;
        for (int call = 1; call <= CALLS_PER_REQUEST; ++call) {
            std::string name = fmt::format("MobileService.1.3.1.{:016x}", ++counter);
            name.resize(NAME_SIZE, 'n');
            packet.messages.push_back({name, fmt::format("/{}", call), platform::Value::list()});
        }
        return httpRequest("POST", path, platform::asText(platform::encodeRemoting(packet)));
    };
}

/// Signed, without a session: every call is refused at once, but only on its turn, and the request is held decoded
/// until then. The writer refers to a text sent before, so the copies cost nothing to send.
std::string heldRequest(const Target& target) {
    platform::RemotingPacket packet;
    const platform::Value text(std::string(HELD_TEXT_SIZE, 'h'));
    platform::Value::List copies(HELD_TEXT_COPIES, text);
    for (int call = 1; call <= CALLS_PER_REQUEST; ++call)
        packet.messages.push_back({"MobileService.1.3.1.getUser", fmt::format("/{}", call),
                                   call == 1 ? platform::Value::list({copies}) : platform::Value::list()});
    return httpRequest("POST", signedTarget(target.server.gatewayUrl(), target.signingString),
                       platform::asText(platform::encodeRemoting(packet)));
}

} // namespace

std::unique_ptr<Flooding> startNamesFlood(const Target& target) {
    return std::make_unique<CrowdFlood>(target, Crowd::Plan{.from = addresses("127.0.3.{1}", NAME_ADDRESSES, 1),
                                                            .next = newNames(target.server.gatewayUrl())});
}

std::unique_ptr<Flooding> startDecodedFlood(const Target& target) {
    return std::make_unique<CrowdFlood>(
        target, Crowd::Plan{.from = addresses("127.0.4.{1}", CROWD_ADDRESSES, CONNECTIONS_PER_ADDRESS),
                            .next = [request = heldRequest(target)] { return request + request; }});
}

std::unique_ptr<Flooding> startUnreadFlood(const Target& target) {
    const Account account = target.gateway.logIn("flood-unread");
    const std::string request =
        httpRequest("POST", signedTarget(target.server.gatewayUrl(), target.signingString, account.sessionId),
                    remoteCalls("getUser", CALLS_PER_REQUEST));
    return std::make_unique<CrowdFlood>(
        target, Crowd::Plan{.from = addresses("127.0.8.{1}", CROWD_ADDRESSES, CONNECTIONS_PER_ADDRESS),
                            .next = [request] { return request + request + request + request; },
                            .reads = false});
}

std::unique_ptr<Flooding> startTrickleFlood(const Target& target) {
    const std::string request =
        httpRequest("POST", signedTarget(target.server.gatewayUrl(), target.signingString), remoteCalls("getUser", 1));
    return std::make_unique<CrowdFlood>(
        target, Crowd::Plan{.from = addresses("127.0.6.{1}", CROWD_ADDRESSES, CONNECTIONS_PER_ADDRESS),
                            .next = [request] { return request; },
                            .bytesPerSecond = TRICKLE_BYTES_PER_SECOND});
}

std::unique_ptr<Flooding> startSilentFlood(const Target& target) {
    return std::make_unique<CrowdFlood>(target, Crowd::Plan{.from = addresses("127.7.{0}.{1}", SILENT_ADDRESSES, 1)});
}

} // namespace flood
