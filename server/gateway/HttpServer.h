// HTTP/1.1 over the platform's sockets. A connection that sends junk, too much or nothing is closed, and it alone.
//
// No client may take a turn for itself: each turn, every holder of addresses (see `holderOf`) that has a request
// waiting is served one step of one of them (one remote call, say), its connections in turn. A connection is read no
// further while its request waits, so that what it pipelines behind waits in the network; a request must arrive whole
// within its deadlines; and a holder holds only so many connections at once.
#pragma once

#include "platform/net/Socket.h"
#include "server/Prelude.h"

#include <deque>
#include <functional>
#include <map>
#include <span>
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

/// The work of answering one request, done a step at a time. The request that it was made for stays valid until it
/// has given its response, or is destroyed.
class WebTask : public Object {
public:
    /// A task whose response is known at once.
    static Ref<WebTask> answered(WebResponse response);

    /// Serves the next step, and gives the response once there is one.
    virtual std::optional<WebResponse> step() = 0;
    /// While true the server does not step the task: it waits for work done elsewhere.
    bool waiting() const { return _waiting; }
    /// Called once a wait has ended.
    void onResumed(Callback<> resumed) { _resumed = std::move(resumed); }

protected:
    void wait() { _waiting = true; }
    void resume();

private:
    bool _waiting = false;
    Callback<> _resumed;
};

class HttpServer : public Object {
public:
    using Handler = std::function<Ref<WebTask>(const WebRequest&)>;

    /// Beyond this, a new connection from the same holder is closed at once; none that is open is cut for it.
    static constexpr std::size_t MAX_CONNECTIONS_PER_ADDRESS = 32;
    /// And from all holders together, so that with the duel links the process stays within the 1024 open files that
    /// a system usually allows. When all are open, a newcomer takes the place of the connection that has been idle,
    /// dawdled over a request or waited with it longest, whatever its address.
    static constexpr std::size_t MAX_CONNECTIONS = 384;

    /// A connection that sends nothing is closed after this, and sooner when a newcomer needs its place.
    static constexpr double IDLE_SECONDS = 30;
    /// From a request's first byte to the end of its head.
    static constexpr double HEAD_SECONDS = 5;
    /// And then its body comes at least this fast, with `HEAD_SECONDS` to spare: 256 KB within 2 minutes, the 30 KB
    /// of a large record within 20 seconds.
    static constexpr double BODY_BYTES_PER_SECOND = 2048;

    explicit HttpServer(Handler handler) : _handler(std::move(handler)) {}

    Status listen(const std::string& address, int port);
    int port() const { return _listener->port(); }

protected:
    void tearDown() override;

private:
    class Connection;
    struct Address {
        std::size_t connections = 0;
        /// Those with a step to serve, in turn.
        std::deque<Weak<Connection>> ready;
    };

    void accept(const Ref<Socket>& socket);
    std::size_t connectionsFrom(const std::string& holder) const;
    bool makeRoom();
    void forgetClosed();
    void onReady(const Ref<Connection>& connection);
    void serveTurn();
    void putBack(std::span<const Ref<Connection>> unserved);

    Handler _handler;
    Ref<Listener> _listener;
    std::vector<Ref<Connection>> _connections;
    /// By holder.
    std::map<std::string, Address> _addresses;
    bool _turnPosted = false;
};

} // namespace server
