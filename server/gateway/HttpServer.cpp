#include "server/gateway/HttpServer.h"

#include "platform/data/Strings.h"
#include "platform/time/Timer.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

namespace server {
namespace {

namespace http = boost::beast::http;
using Parser = http::request_parser<http::string_body>;

constexpr std::size_t MAX_CONNECTIONS = 256;
constexpr std::size_t MAX_BODY_SIZE = std::size_t{256} << 10U;
/// From the end of one request to the end of the next, so that a trickle of bytes cannot hold a connection.
constexpr double PATIENCE_SECONDS = 30;

} // namespace

std::string WebRequest::parameter(std::string_view name) const {
    const std::string prefix = std::string(name) + "=";
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(prefix))
            return pair.substr(prefix.size());
    }
    return {};
}

class HttpServer::Connection : public Object {
public:
    Connection(Ref<Socket> socket, Handler handler, Callback<> onClosed)
        : _socket(std::move(socket)), _handler(std::move(handler)), _onClosed(std::move(onClosed)) {}

protected:
    void setUp() override {
        _socket->setHandlers({.onData = callback(&Connection::onData),
                              .onClose = callback(&Object::destroy),
                              .onError = callback(&Object::destroy)});
        awaitRequest();
    }

    void tearDown() override {
        _socket->destroy();
        destroyAndReset(_deadline);
        _onClosed();
        Object::tearDown();
    }

private:
    void awaitRequest() {
        _parser.emplace();
        _parser->body_limit(MAX_BODY_SIZE);
        destroyAndReset(_deadline);
        _deadline = Timer::after(PATIENCE_SECONDS, callback(&Object::destroy));
    }

    void onData(ByteView bytes) {
        _unread += asText(bytes);
        if (_unread.size() > MAX_BODY_SIZE)
            return refuse();
        while (!destroyed() && !_unread.empty()) {
            boost::beast::error_code error;
            _unread.erase(0, _parser->put(boost::asio::buffer(_unread), error));
            if (error == http::error::need_more)
                return;
            if (error)
                return refuse();
            if (_parser->is_done())
                answer(_parser->get());
        }
    }

    void answer(const http::request<http::string_body>& request) {
        const std::string_view target = request.target();
        const std::size_t mark = std::min(target.find('?'), target.size());
        const std::string_view query = target.substr(std::min(mark + 1, target.size()));
        send(_handler({request.method_string(), target.substr(0, mark), query, asBytes(request.body()),
                       _socket->localAddress(), _socket->peerAddress()}),
             request.keep_alive());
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
    Handler _handler;
    Callback<> _onClosed;
    std::optional<Parser> _parser;
    std::string _unread;
    Ref<Timer> _deadline;
};

Status HttpServer::listen(const std::string& address, int port) {
    const auto listener = Listener::open(address, port, callback(&HttpServer::accept));
    if (!listener)
        return Failure{listener.error()};
    _listener = *listener;
    return Done{};
}

void HttpServer::accept(const Ref<Socket>& socket) {
    // The oldest makes room, so that idle connections cannot shut everybody out.
    if (_connections.size() >= MAX_CONNECTIONS)
        _connections.front()->destroy();
    _connections.push_back(make<Connection>(socket, _handler, callback(&HttpServer::forgetClosed)));
}

void HttpServer::forgetClosed() {
    std::erase_if(_connections, [](const Ref<Connection>& connection) { return connection->destroyed(); });
}

void HttpServer::tearDown() {
    destroyAndReset(_listener);
    for (const Ref<Connection>& connection : std::exchange(_connections, {}))
        connection->destroy();
    Object::tearDown();
}

} // namespace server
