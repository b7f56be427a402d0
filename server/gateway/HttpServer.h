// HTTP/1.1 over the platform's sockets. A connection that sends junk, too much or nothing is closed, and it alone.
#pragma once

#include "platform/net/Socket.h"
#include "server/Prelude.h"

#include <functional>
#include <vector>

namespace server {

struct WebRequest {
    std::string_view method;
    std::string_view path;
    std::string_view query;
    ByteView body;
    /// The address under which the caller reached this machine.
    std::string localAddress;
    /// The caller's own address, which the server's bounds per address count by.
    std::string peerAddress;

    /// The value of a query parameter as it was sent; empty when absent.
    std::string parameter(std::string_view name) const;
};

struct WebResponse {
    int status = 200;
    std::string contentType = "text/plain";
    Bytes body;
};

class HttpServer : public Object {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    explicit HttpServer(Handler handler) : _handler(std::move(handler)) {}

    Status listen(const std::string& address, int port);
    int port() const { return _listener->port(); }

protected:
    void tearDown() override;

private:
    class Connection;
    void accept(const Ref<Socket>& socket);
    void forgetClosed();

    Handler _handler;
    Ref<Listener> _listener;
    std::vector<Ref<Connection>> _connections;
};

} // namespace server
