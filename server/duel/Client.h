// One connection to the duel server, and the player behind it once it has logged in.
#pragma once

#include "platform/net/Socket.h"
#include "rules/DuelMessages.h"
#include "server/Prelude.h"

namespace platform {
class Timer;
}

namespace server {

class Room;

/// `destroy()` closes the connection. So do a frame that cannot be read, silence, leaving too much unread, and not
/// logging in soon.
///
/// Each turn of the loop serves a few of its frames, and it reads no more until those are served: a client that sends
/// without pause slows down itself, not the others.
class Client : public Object {
public:
    struct Handlers {
        Callback<Client&, Frame> onFrame;
        /// It logged in, took a seat or left one.
        Callback<Client&> onStatusChange;
        Callback<Client&> onGone;
    };

    Client(Ref<Socket> socket, Handlers handlers);

    template <typename Message>
    void send(Message message) {
        _socket->write(encodeMessage(std::move(message)));
    }
    /// Messages encoded once for several clients.
    void sendEncoded(ByteView messages) {
        if (!messages.empty())
            _socket->write(messages);
    }

    /// The other end's address.
    const std::string& address() const { return _address; }
    /// Who stands behind the address, by whom the server counts links and logins.
    const std::string& holder() const { return _holder; }
    /// 0 until it has logged in.
    int accountId() const { return _accountId; }
    void logIn(int accountId);

    /// One of the statuses of `PlayerStatusMessage`.
    int status() const;

    /// A room lives as long as a client sits in it.
    Ref<Room> room() const { return _room; }
    void setRoom(Ref<Room> room);

    /// When it connected, and when it last sent something other than an answer to a ping: a full server makes room
    /// by closing the link that has dawdled or been idle longest.
    double connectedAt() const { return _connectedAt; }
    double activeAt() const { return _activeAt; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    void onData(ByteView bytes);
    void serveFrames();
    void ping();

    Ref<Socket> _socket;
    std::string _address;
    Handlers _handlers;
    FrameReader _frames;
    Ref<Timer> _pings;
    Ref<Timer> _loginDeadline;
    int _silentPings = 0;
    int _accountId = 0;
    Ref<Room> _room;
    std::string _holder;
    double _connectedAt;
    double _activeAt;
};

} // namespace server
