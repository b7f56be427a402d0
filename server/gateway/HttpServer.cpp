#include "server/gateway/HttpServer.h"

#include "platform/data/Strings.h"
#include "platform/time/Loop.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"
#include "server/Holder.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

namespace http = boost::beast::http;
using Parser = http::request_parser<http::string_body>;

constexpr std::size_t MAX_BODY_SIZE = std::size_t{256} << 10U;
/// What a client that pipelines requests may leave of their answers unread before its connection breaks. A game reads
/// each answer before it asks again, so it never has any left when the next comes.
constexpr std::size_t MAX_UNREAD_ANSWERS = std::size_t{64} << 10U;

class AnsweredTask : public WebTask {
public:
    explicit AnsweredTask(WebResponse response) : _response(std::move(response)) {}

    std::optional<WebResponse> step() override { return std::move(_response); }

private:
    WebResponse _response;
};

} // namespace

std::string WebRequest::parameter(std::string_view name) const {
    const std::string prefix = std::string(name) + "=";
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(prefix))
            return pair.substr(prefix.size());
    }
    return {};
}

Ref<WebTask> WebTask::answered(WebResponse response) {
    return make<AnsweredTask>(std::move(response));
}

void WebTask::resume() {
    _waiting = false;
    _resumed();
}

/// One client's connection: it reads one request, waits for its turns until the request is answered, and only then
/// reads the next. Each stage has its deadline on the loop's clock (the wall clock, or a script's simulated one, which
/// stands still while a request is in flight): idle, the head of a request, its body.
class HttpServer::Connection : public Object {
public:
    Connection(Ref<Socket> socket, Handler handler, Callback<Ref<Connection>> onReady, Callback<> onClosed)
        : _socket(std::move(socket)), _holder(holderOf(_socket->peerAddress())), _handler(std::move(handler)),
          _onReady(std::move(onReady)), _onClosed(std::move(onClosed)) {}

    /// Who the connection counts against.
    const std::string& holder() const { return _holder; }
    /// When it began to be idle, to receive its request or to wait with it.
    double since() const { return _since; }

    /// One step of the request that waits for its turn.
    void serveStep() {
        _queued = false;
        if (!_task) {
            _task = _handler(*_request);
            _task->onResumed(callback(&Connection::becomeReady));
        }
        if (std::optional<WebResponse> response = _task->step())
            return send(*response, _keepAlive);
        if (!_task->waiting())
            becomeReady();
    }

protected:
    void setUp() override {
        _socket->setHandlers({.onData = callback(&Connection::onData),
                              .onClose = callback(&Object::destroy),
                              .onError = callback(&Object::destroy)});
        _socket->limitUnread(MAX_UNREAD_ANSWERS);
        awaitRequest();
    }

    void tearDown() override {
        _socket->destroy();
        destroyAndReset(_deadline);
        destroyAndReset(_task);
        _onClosed();
        Object::tearDown();
    }

private:
    void awaitRequest() {
        destroyAndReset(_task);
        _request.reset();
        _parser.emplace();
        _parser->body_limit(MAX_BODY_SIZE);
        _begun = _headRead = false;
        enterStage(IDLE_SECONDS);
        // What was read already may hold the next request whole, and then no more is read for now.
        readUnread();
        if (!destroyed() && !_request)
            _socket->holdReading(false);
    }

    void onData(ByteView bytes) {
        _unread += asText(bytes);
        if (_unread.size() > MAX_BODY_SIZE)
            return refuse();
        readUnread();
    }

    /// Up to the end of the next request; what follows it waits until that one has been answered.
    void readUnread() {
        if (!_request && !_unread.empty() && !std::exchange(_begun, true))
            enterStage(HEAD_SECONDS);
        while (!destroyed() && !_request && !_unread.empty()) {
            boost::beast::error_code error;
            _unread.erase(0, _parser->put(boost::asio::buffer(_unread), error));
            if (_parser->is_header_done() && !std::exchange(_headRead, true))
                enterStage(HEAD_SECONDS + static_cast<double>(_parser->content_length().value_or(MAX_BODY_SIZE)) /
                                              BODY_BYTES_PER_SECOND);
            if (error == http::error::need_more)
                return;
            if (error)
                return refuse();
            if (_parser->is_done())
                begin(_parser->get());
        }
    }

    /// A request whose body is still coming keeps the time at which it began.
    void enterStage(double deadline) {
        if (!_begun || !_headRead)
            _since = WallClock::uptime();
        destroyAndReset(_deadline);
        _deadline = Timer::after(deadline, callback(&Object::destroy));
    }

    void begin(const http::request<http::string_body>& request) {
        destroyAndReset(_deadline);
        _since = WallClock::uptime();
        _socket->holdReading(true);
        const std::string_view target = request.target();
        const std::size_t mark = std::min(target.find('?'), target.size());
        const std::string_view query = target.substr(std::min(mark + 1, target.size()));
        _request = WebRequest{request.method_string(), target.substr(0, mark),  query,
                              asBytes(request.body()), _socket->localAddress(), _socket->peerAddress()};
        _keepAlive = request.keep_alive();
        becomeReady();
    }

    void becomeReady() {
        if (!destroyed() && !std::exchange(_queued, true))
            _onReady(refOf(this));
    }

    void refuse() { send({.status = static_cast<int>(http::status::bad_request)}, false); }

    void send(const WebResponse& response, bool keepAlive) {
        std::string message = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n", response.status,
            std::string_view(http::obsolete_reason(static_cast<http::status>(response.status))), response.contentType,
            response.body.size(), keepAlive ? "keep-alive" : "close");
        _socket->write(asBytes(message.append(asText(response.body))));
        keepAlive ? awaitRequest() : destroy();
    }

    Ref<Socket> _socket;
    std::string _holder;
    Handler _handler;
    Callback<Ref<Connection>> _onReady;
    Callback<> _onClosed;
    std::optional<Parser> _parser;
    std::string _unread;
    Ref<Timer> _deadline;
    double _since = WallClock::uptime();
    /// Of the request being read: a byte of it has come, and its head.
    bool _begun = false;
    bool _headRead = false;
    /// The request being answered, which points into the parser.
    std::optional<WebRequest> _request;
    bool _keepAlive = false;
    Ref<WebTask> _task;
    /// In its address's queue of those that have a step to serve.
    bool _queued = false;
};

Status HttpServer::listen(const std::string& address, int port) {
    const auto listener = Listener::open(address, port, callback(&HttpServer::accept));
    if (!listener)
        return Failure{listener.error()};
    _listener = *listener;
    return Done{};
}

void HttpServer::accept(const Ref<Socket>& socket) {
    const std::string holder = holderOf(socket->peerAddress());
    if (connectionsFrom(holder) >= MAX_CONNECTIONS_PER_ADDRESS ||
        (_connections.size() >= MAX_CONNECTIONS && !makeRoom()))
        return socket->destroy();
    ++_addresses[holder].connections;
    _connections.push_back(
        make<Connection>(socket, _handler, callback(&HttpServer::onReady), callback(&HttpServer::forgetClosed)));
}

std::size_t HttpServer::connectionsFrom(const std::string& holder) const {
    const auto found = _addresses.find(holder);
    return found == _addresses.end() ? 0 : found->second.connections;
}

// So that neither a crowd of addresses that each hold a few connections nor connections that send slowly or nothing
// shut a newcomer out, the one that has been idle, dawdled over its request or waited longest makes room, from
// whichever address. A game's connection is answered within a few turns and asks again soon, so it is seldom the one;
// and no request that began after another connection fell idle is cut before that one.
bool HttpServer::makeRoom() {
    const Ref<Connection> leaving = *std::ranges::min_element(_connections, {}, &Connection::since);
    leaving->destroy();
    return !destroyed() && _connections.size() < MAX_CONNECTIONS;
}

void HttpServer::forgetClosed() {
    std::erase_if(_connections, [this](const Ref<Connection>& connection) {
        if (!connection->destroyed())
            return false;
        const auto entry = _addresses.find(connection->holder());
        if (entry != _addresses.end() && --entry->second.connections == 0)
            _addresses.erase(entry);
        return true;
    });
}

void HttpServer::onReady(const Ref<Connection>& connection) {
    _addresses[connection->holder()].ready.push_back(connection);
    if (!std::exchange(_turnPosted, true))
        Loop::post(callback(&HttpServer::serveTurn));
}

// Every holder with a step to serve is served one, from the first of its connections in turn; a connection that has
// more to serve queues up again behind the others of its holder.
void HttpServer::serveTurn() {
    _turnPosted = false;
    std::vector<Ref<Connection>> chosen;
    for (auto& [address, entry] : _addresses) {
        while (!entry.ready.empty()) {
            const Ref<Connection> next = entry.ready.front().lock();
            entry.ready.pop_front();
            if (next && !next->destroyed()) {
                chosen.push_back(next);
                break;
            }
        }
    }
    for (auto next = chosen.begin(); next != chosen.end(); ++next) {
        if (Loop::stopRequested())
            return putBack({next, chosen.end()});
        if (!(*next)->destroyed())
            (*next)->serveStep();
    }
    const bool moreWait =
        std::ranges::any_of(_addresses, [](const auto& entry) { return !entry.second.ready.empty(); });
    if (moreWait && !std::exchange(_turnPosted, true))
        Loop::post(callback(&HttpServer::serveTurn));
}

/// What a stop left unserved goes first on the next turn.
void HttpServer::putBack(std::span<const Ref<Connection>> unserved) {
    for (auto connection = unserved.rbegin(); connection != unserved.rend(); ++connection) {
        if (!(*connection)->destroyed())
            _addresses[(*connection)->holder()].ready.push_front(*connection);
    }
    if (!std::exchange(_turnPosted, true))
        Loop::post(callback(&HttpServer::serveTurn));
}

void HttpServer::tearDown() {
    destroyAndReset(_listener);
    for (const Ref<Connection>& connection : std::exchange(_connections, {}))
        connection->destroy();
    _addresses.clear();
    Object::tearDown();
}

} // namespace server
