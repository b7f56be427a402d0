// TCP without blocking: a connection, and the listener that accepts them. Every notice comes on a later turn.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/events/Callback.h"

namespace platform {

/// One connection at a time; it can connect again after any kind of end. `destroy()` closes it.
///
/// When both ends live in this process, the loop counts as busy until each has seen all that the other did, so
/// simulated time never overtakes a message.
class Socket : public Object {
public:
    struct Handlers {
        Callback<> onConnect;
        /// The bytes that have arrived; valid during the call only.
        Callback<ByteView> onData;
        /// The peer closed the connection in good order.
        Callback<> onClose;
        /// The connection could not be made, or broke, or the peer left more unread than the limit.
        Callback<std::string> onError;
    };

    ~Socket() override;

    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }

    /// Drops the present connection, if any, without a notice. `from` is the local address to connect from, such as
    /// "127.0.0.2"; empty for the system's choice.
    void connect(const std::string& host, int port, const std::string& from = {});
    bool connected() const;

    /// Queues the bytes. Without a connection they are lost.
    void write(ByteView bytes);

    /// How much that was written the peer may leave unread, in this process and in the system's buffers, before the
    /// connection breaks; a megabyte in this process, and what the system likes, unless set. Holds for the present
    /// connection.
    void limitUnread(std::size_t bytes);

    /// While held, nothing more is read and no `onData` comes: what the peer sends waits in the network, which slows
    /// the peer down. For a reader that serves a little at a time.
    void holdReading(bool held);

    /// Raises no notice, and none follows. What was queued before is still sent.
    void close();

    /// This machine's end of the connection, such as "127.0.0.1"; empty without one.
    std::string localAddress() const;
    /// The other end's address, such as "127.0.0.2"; empty without a connection.
    std::string peerAddress() const;

protected:
    void tearDown() override;

private:
    friend class Listener;
    class Connection;

    Handlers _handlers;
    std::shared_ptr<Connection> _connection;
};

/// Accepts connections until it is destroyed or freed.
class Listener : public Object {
public:
    /// Port 0 takes any free one. `onAccept` must keep the socket and give it its handlers.
    static Result<Ref<Listener>> open(const std::string& address, int port, Callback<Ref<Socket>> onAccept);
    ~Listener() override;

    int port() const;

protected:
    void tearDown() override;

private:
    friend class Factory;
    struct Acceptor;

    explicit Listener(Callback<Ref<Socket>> onAccept);
    void acceptNext();

    Callback<Ref<Socket>> _onAccept;
    std::unique_ptr<Acceptor> _acceptor;
};

/// For a loop that has nothing but sockets to serve: sleeps until one has news, or for so many seconds.
void waitForSockets(double seconds);

} // namespace platform
