// One connection to the duel server, and the player behind it once it has logged in.
#pragma once

#include "platform/net/Socket.h"
#include "rules/DuelMessages.h"
#include "server/Prelude.h"
#include "server/duel/Allowance.h"

namespace platform {
class Timer;
}

namespace server {

class Room;

/// `destroy()` closes the connection. So do a frame that cannot be read, silence, and leaving too much unread.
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

    /// The other end's address, by which the server counts links.
    const std::string& address() const { return _address; }
    /// 0 until it has logged in.
    int accountId() const { return _accountId; }
    void logIn(int accountId);

    /// One of the statuses of `PlayerStatusMessage`.
    int status() const;

    /// A room lives as long as a client sits in it.
    Ref<Room> room() const { return _room; }
    void setRoom(Ref<Room> room);

    /// Counts a request for a room. False, and it does not count, when the client has asked too often of late: each
    /// costs the store and may seat a computer player.
    bool mayAskForRoom() { return _roomRequests.take(); }
    /// The same for a challenge: each reaches another player's screen.
    bool mayChallenge() { return _challenges.take(); }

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
    int _silentPings = 0;
    int _accountId = 0;
    Ref<Room> _room;
    Allowance _roomRequests;
    Allowance _challenges;
};

} // namespace server
