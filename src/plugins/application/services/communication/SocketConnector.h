#pragma once

#include "plugins/application/Prelude.h"
#include "rules/Frames.h"

namespace platform {
class Socket;
}

namespace game {

/// The TCP connection to the duel server. It turns the stream into whole messages.
class SocketConnector : public Object {
public:
    /// The local notice that the connection has closed; no message of the protocol.
    static constexpr MessageId CLOSED{0, 0};

    /// Connects to the address in `Datas`, dropping any earlier connection. The handlers may disconnect.
    void connectToServer(Callback<> onConnectionComplete, Callback<std::string> onConnectionError,
                         Callback<Frame> onDatasHandler);
    /// Without a connection the message is lost.
    void send(ByteView message);
    void deconnect();

protected:
    void setUp() override;
    void tearDown() override;

private:
    void onConnect();
    void onData(ByteView bytes);
    void onError(const std::string& text);
    void onPeerClosed();
    void notifyClosed();

    Ref<Socket> _socket;
    FrameReader _frames;
    bool _connectedStatus = false;
    Callback<> _onConnectionComplete;
    Callback<std::string> _onConnectionError;
    Callback<Frame> _onDatasHandler;
};

} // namespace game
