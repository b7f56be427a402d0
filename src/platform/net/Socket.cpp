/*
 * Runs TCP connections and listeners on one asio context that the loop polls, so completion
 * handlers take turns with the loop's other work. A `Socket` is only a handle: each `connect` or
 * accept makes a `Connection`, which its pending operations keep alive. An attempt goes through
 * name lookup and the candidate addresses to `establish`; from there reading alternates between
 * `receive` and `deliver`, and writing between `sendQueued` and `onSent`. Failures, timeouts and
 * orderly closes meet in `end`, which tells the owner at most once. `release` cuts the tie to the
 * owner, after which nothing is notified.
 */
#include "platform/net/Socket.h"

#include "platform/NeverDestroyed.h"
#include "platform/net/LocalTraffic.h"
#include "platform/time/Loop.h"
#include "platform/time/Timer.h"

#include <climits>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

namespace platform {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::size_t READ_SIZE = std::size_t{16} << 10U;
constexpr std::size_t MAX_UNSENT = std::size_t{1} << 20U;
// Covers the whole attempt, name lookup and all candidate addresses together, not each address.
constexpr std::chrono::seconds CONNECT_PATIENCE{10};
constexpr std::chrono::seconds CLOSE_PATIENCE{5};
constexpr double ACCEPT_RETRY_SECONDS = 0.1;
constexpr int LARGEST_PORT = 65535;

/// A peer that never stops sending must not keep the rest of the loop from its turn.
constexpr int EVENTS_PER_TURN = 256;

// Made on the first call of `context`. The constructor uses `io` directly, because calling
// `context` there would re-enter the static's own initialization.
struct Network {
    Network() {
        // Whatever another thread hands back is served at once, not after the longest sleep.
        Loop::setWaker([&context = io] { asio::post(context, [] {}); });
        Loop::pollers().add([] {
            // `poll_one` runs one ready handler without waiting, and gives 0 when none is ready,
            // which ends the turn early.
            for (int events = 0; events < EVENTS_PER_TURN && !Loop::stopRequested() && context().poll_one() > 0;
                 ++events) {
            }
        });
    }

    static asio::io_context& context() {
        static NeverDestroyed<Network> network;
        return (*network).io;
    }

    asio::io_context io{1};
    // Without this guard the context would stop as soon as it ran out of operations, and later
    // polls would do nothing until a restart.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
};

// Zero passes, since a listener uses it to ask for any free port. Callers check before they narrow
// to 16 bits, where 65536 would turn into 0.
bool isPort(int port) {
    return port >= 0 && port <= LARGEST_PORT;
}

} // namespace

/// One connection. Its pending operations keep it alive, so it can finish sending after its socket has let it go.
class Socket::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket& owner, tcp::socket stream) : _owner(&owner), _stream(std::move(stream)) {}

    bool established() const { return _established; }

    std::string localAddress() const {
        ErrorCode error;
        const tcp::endpoint local = _stream.local_endpoint(error);
        return error ? "" : local.address().to_string();
    }

    std::string peerAddress() const {
        ErrorCode error;
        const tcp::endpoint peer = _stream.remote_endpoint(error);
        return error ? "" : peer.address().to_string();
    }

    void connect(const std::string& host, int port, const std::string& from) {
        _from = from;
        _connecting.emplace();
        // A bad port gets a deadline of zero seconds, so its error arrives on a later turn like
        // any other and never from inside `connect`.
        endAfter(isPort(port) ? CONNECT_PATIENCE : std::chrono::seconds{0});
        if (!isPort(port))
            return;
        ErrorCode notAnAddress;
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) {
            // A numeric address needs no lookup and becomes the only candidate.
            _candidates.emplace_back(address, static_cast<std::uint16_t>(port));
            return tryNextCandidate({});
        }
        _resolver.async_resolve(host, std::to_string(port), then(&Connection::onResolved));
    }

    // The stream is connected already. If the peer has gone by now, its endpoint cannot be read
    // and no account is taken; the first read then brings the end to light.
    void startAccepted() {
        ErrorCode gone;
        const tcp::endpoint peer = _stream.remote_endpoint(gone);
        if (!gone && peer.address().is_loopback())
            _traffic = LocalTraffic::accepted(peer.port());
        establish();
    }

    void write(ByteView bytes) {
        if (!_established || bytes.empty())
            return;
        // The check comes before the new bytes are added, so a single write may overshoot: with
        // the limit at 1048576, that many waiting bytes still admit another write, and one byte
        // more breaks the connection. A block being sent counts in full until all of it is out.
        if (_sending.size() + _queued.size() > _unsentLimit) {
            _established = false;
            return endAfter(std::chrono::seconds{0});
        }
        _queued.insert(_queued.end(), bytes.begin(), bytes.end());
        if (_traffic)
            _traffic->wrote(bytes.size());
        // While a block is on its way, `onSent` picks up the queue. Two overlapping `async_write`
        // calls could mix their bytes.
        if (_sending.empty())
            sendQueued();
    }

    /// The system's own buffer goes down with it, so that it cannot hide megabytes.
    void limitUnread(std::size_t bytes) {
        _unsentLimit = bytes;
        ErrorCode ignored;
        _stream.set_option(asio::socket_base::send_buffer_size(static_cast<int>(std::min<std::size_t>(bytes, INT_MAX))),
                           ignored);
    }

    void holdReading(bool held) {
        _held = held;
        if (held || !_established)
            return;
        // Posted, so that `onData` does not run inside the caller's own call. If the hold is back
        // by then, `deliver` leaves the bytes where they are; if they have been served meanwhile,
        // it finds none.
        if (_unserved > 0)
            return asio::post(Network::context(), then(&Connection::deliver));
        receive();
    }

    /// The owner has let go.
    void release() {
        // From here `notify` is silent. An empty `_sending` means that `_queued` is empty too, so
        // the connection can end at once; otherwise `onSent` ends it after the last block, or the
        // deadline does.
        _owner = nullptr;
        if (_sending.empty())
            return end({});
        endAfter(CLOSE_PATIENCE);
    }

private:
    /// A completion handler that calls `method`, unless the connection has ended meanwhile.
    template <typename... Results>
    std::function<void(Results...)> then(void (Connection::*method)(Results...)) {
        // The captured pointer keeps the connection alive until the handler has run. Needs a
        // connection already owned by a `shared_ptr`, so it cannot be used from the constructor.
        return [self = shared_from_this(), method](Results... results) {
            if (!self->_ended)
                (*self.*method)(results...);
        };
    }

    // There is one timer for all purposes: a new expiry cancels the wait before it, whose handler
    // then arrives with an error and is ignored by `onDeadline`.
    void endAfter(std::chrono::seconds patience) {
        _deadline.expires_after(patience);
        _deadline.async_wait(then(&Connection::onDeadline));
    }

    void onDeadline(ErrorCode cancelled) {
        if (!cancelled)
            end(asio::error::timed_out);
    }

    void onResolved(ErrorCode error, tcp::resolver::results_type results) {
        // After a failed lookup the results are empty, so the next step ends the connection with
        // the lookup's error.
        _candidates.assign(results.begin(), results.end());
        tryNextCandidate(error);
    }

    // Takes candidates in order, each removed before it is tried, so the chain of attempts is
    // finite. When two addresses both refuse, the owner hears only the second one's error.
    void tryNextCandidate(ErrorCode lastError) {
        if (_candidates.empty())
            return end(lastError);
        const tcp::endpoint target = _candidates.front();
        _candidates.erase(_candidates.begin());
        ErrorCode reportedByConnect;
        // A failed attempt leaves its socket open, perhaps for the other address family. Once
        // closed, it is opened anew by `bindFrom` or by `async_connect`.
        _stream.close(reportedByConnect);
        if (!_from.empty() && !bindFrom(target))
            return tryNextCandidate(asio::error::invalid_argument);
        _stream.async_connect(target, then(&Connection::onConnected));
        // The system picks the local port when the connect begins, so it can be read only after
        // that call. `onConnected` cannot have run yet, since asio does not call a handler from
        // within the initiating function.
        const int localPort = _stream.local_endpoint(reportedByConnect).port();
        _traffic = target.address().is_loopback() ? LocalTraffic::connecting(localPort, target.port()) : nullptr;
    }

    // An IPv4 `_from` cannot reach an IPv6 candidate; such a candidate is skipped and the next one
    // tried. Port 0 leaves the choice of local port to the system.
    bool bindFrom(const tcp::endpoint& target) {
        ErrorCode error;
        const auto address = asio::ip::make_address(_from, error);
        if (error || address.is_v4() != target.address().is_v4())
            return false;
        _stream.open(target.protocol(), error);
        if (!error)
            _stream.bind(tcp::endpoint(address, 0), error);
        return !error;
    }

    void onConnected(ErrorCode error) {
        if (error)
            return tryNextCandidate(error);
        _deadline.cancel();
        _connecting.reset();
        // Before the notice, so that a write made inside `onConnect` is accepted.
        establish();
        notify(&Handlers::onConnect);
    }

    void establish() {
        _established = true;
        ErrorCode reportedByRead;
        // Small writes leave at once instead of waiting to be merged with later ones.
        _stream.set_option(tcp::no_delay(true), reportedByRead);
        receive();
    }

    /// One read at a time, into a buffer that has been served: a reader that lets go of its hold from inside `onData`
    /// must not start a second.
    void receive() {
        if (_held || _reading || _unserved > 0)
            return;
        _reading = true;
        _stream.async_read_some(asio::buffer(_received), then(&Connection::onReceived));
    }

    void onReceived(ErrorCode error, std::size_t count) {
        _reading = false;
        if (error)
            return end(error);
        _unserved = count;
        deliver();
    }

    /// What a read brought in while the reading was held waits for the hold to end.
    void deliver() {
        if (_held || _unserved == 0)
            return;
        // Taken to zero before the handler runs, so that a hold lifted inside `onData` does not
        // post these bytes again.
        const std::size_t count = std::exchange(_unserved, 0);
        if (_traffic)
            _traffic->read(count);
        notify(&Handlers::onData, ByteView(_received.data(), count));
        // `onData` may have closed the socket and so ended this connection. If it is merely
        // released with bytes still to send, reading goes on and what arrives is dropped.
        if (!_ended)
            receive();
    }

    void sendQueued() {
        // The block must stay in place until `async_write` completes, so later writes go to
        // `_queued`, which is free to reallocate.
        _sending = std::exchange(_queued, {});
        asio::async_write(_stream, asio::buffer(_sending), then(&Connection::onSent));
    }

    // Say the socket lets go with 3 bytes on their way and 5 queued: the first completion sends
    // the 5, and the second finds nothing queued and no owner, and ends.
    void onSent(ErrorCode error, std::size_t) {
        _sending.clear();
        if (!error && !_queued.empty())
            return sendQueued();
        if (error || !_owner)
            end(error);
    }

    void end(ErrorCode reason) {
        // Closing, a deadline and a failed read can all lead here; the first one wins.
        if (std::exchange(_ended, true))
            return;
        _established = false;
        _connecting.reset();
        if (_traffic)
            std::exchange(_traffic, nullptr)->closed();
        _deadline.cancel();
        _resolver.cancel();
        ErrorCode alreadyClosed;
        // Aborts what is still pending; those handlers come later and are dropped by `then`. All
        // state is settled before the notice, so the owner may connect again from inside it.
        _stream.close(alreadyClosed);

        if (reason == asio::error::eof)
            return notify(&Handlers::onClose);
        notify(&Handlers::onError, reason.message());
    }

    template <typename Handler, typename... Payload>
    void notify(Handler Handlers::*handler, const Payload&... payload) {
        if (!_owner)
            return;
        // The handler may drop the last outside reference to the socket; this one keeps it alive
        // until the handler returns.
        const Ref<Socket> alive = refOf(_owner);
        (alive->_handlers.*handler)(payload...);
    }

    // Not owning. The socket's destructor calls `close`, which clears this through `release`, so
    // it does not outlive the socket.
    Socket* _owner;
    tcp::socket _stream;
    tcp::resolver _resolver{Network::context()};
    asio::steady_timer _deadline{Network::context()};
    std::vector<tcp::endpoint> _candidates;
    std::array<std::uint8_t, READ_SIZE> _received{};
    Bytes _sending;
    Bytes _queued;
    std::shared_ptr<LocalTraffic> _traffic;
    // Held from `connect` until the connection is made or ends.
    std::optional<Loop::Busy> _connecting;
    std::string _from;
    std::size_t _unsentLimit = MAX_UNSENT;
    bool _established = false;
    bool _ended = false;
    bool _held = false;
    bool _reading = false;
    // Bytes in `_received` that `onData` has yet to see. While above zero, no read may start, as
    // it would overwrite them.
    std::size_t _unserved = 0;
};

Socket::~Socket() {
    close();
}

void Socket::connect(const std::string& host, int port, const std::string& from) {
    close();
    // A fresh object for each attempt, so late completions of the previous one cannot touch this
    // one.
    _connection = std::make_shared<Connection>(*this, tcp::socket(Network::context()));
    _connection->connect(host, port, from);
}

bool Socket::connected() const {
    return _connection && _connection->established();
}

void Socket::write(ByteView bytes) {
    if (_connection)
        _connection->write(bytes);
}

void Socket::limitUnread(std::size_t bytes) {
    if (_connection)
        _connection->limitUnread(bytes);
}

void Socket::holdReading(bool held) {
    if (_connection)
        _connection->holdReading(held);
}

void Socket::close() {
    if (_connection)
        std::exchange(_connection, nullptr)->release();
}

std::string Socket::localAddress() const {
    return connected() ? _connection->localAddress() : "";
}

std::string Socket::peerAddress() const {
    return connected() ? _connection->peerAddress() : "";
}

void Socket::tearDown() {
    close();
    _handlers = {};
    Object::tearDown();
}

struct Listener::Acceptor {
    // Opening, binding and listening happen in the member's constructor, which throws on failure,
    // so only a port that really listens is registered. `acceptor` must stay declared before
    // `port`, which is read from it.
    explicit Acceptor(const tcp::endpoint& endpoint)
        : acceptor(Network::context(), endpoint), port(acceptor.local_endpoint().port()) {
        LocalTraffic::addListener(port);
    }
    ~Acceptor() { LocalTraffic::removeListener(port); }

    tcp::acceptor acceptor;
    int port;
};

Listener::Listener(Callback<Ref<Socket>> onAccept) : _onAccept(std::move(onAccept)) {}

Listener::~Listener() = default;

Result<Ref<Listener>> Listener::open(const std::string& address, int port, Callback<Ref<Socket>> onAccept) {
    const auto failure = [&](std::string_view reason) {
        return Failure{fmt::format("Cannot listen on {} port {}: {}", address, port, reason)};
    };
    if (!isPort(port))
        return failure("No such port");
    const auto listener = make<Listener>(std::move(onAccept));
    // Both a malformed address and a refused bind throw `system_error`, and become an ordinary
    // failure here.
    try {
        listener->_acceptor = std::make_unique<Acceptor>(
            tcp::endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port)));
    } catch (const boost::system::system_error& error) {
        return failure(error.code().message());
    }
    listener->acceptNext();
    return listener;
}

int Listener::port() const {
    // The port really bound, even when 0 was asked for; 0 once torn down.
    return _acceptor ? _acceptor->port : 0;
}

void Listener::tearDown() {
    _acceptor.reset();
    _onAccept = nullptr;
    Object::tearDown();
}

void Listener::acceptNext() {
    // Held weakly, so a pending accept does not keep the listener alive. After `tearDown` the
    // aborted accept still calls back, and must leave before it touches the reset `_acceptor`.
    _acceptor->acceptor.async_accept([watched = Weak<Listener>(refOf(this))](ErrorCode error, tcp::socket stream) {
        const Ref<Listener> self = watched.lock();
        if (!self || self->destroyed())
            return;
        if (error) {
            // Out of descriptors, most likely: trying again at once would spin.
            Timer::after(ACCEPT_RETRY_SECONDS, callbackOn(self, &Listener::acceptNext));
            return;
        }
        // Before `_onAccept`, which may destroy the listener and with it the acceptor.
        self->acceptNext();
        const auto socket = make<Socket>();
        socket->_connection = std::make_shared<Socket::Connection>(*socket, std::move(stream));
        // Starts reading, but data is handed over only on a later turn, when `_onAccept` has set
        // the handlers. A socket that it does not keep is freed, and thereby closed, on return.
        socket->_connection->startAccepted();
        self->_onAccept(socket);
    });
}

void waitForSockets(double seconds) {
    // Runs one handler at most and leaves the rest to the poller. Fractions of a millisecond are
    // cut off: 0.0005 seconds does not wait at all.
    Network::context().run_one_for(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
}

} // namespace platform
