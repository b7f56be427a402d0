/*
 * Connects to the duel server and cuts the incoming bytes into frames for its owner. The end of an
 * established link is announced by a CLOSED frame through the same handler as the data; a loss is
 * then also reported as an error, while a deconnect() by the owner is not.
 */
#include "plugins/application/services/communication/SocketConnector.h"

#include "platform/net/Socket.h"
#include "plugins/application/statics/Datas.h"

namespace game {

void SocketConnector::setUp() {
    _socket = make<Socket>();
    _socket->setHandlers({callback(&SocketConnector::onConnect), callback(&SocketConnector::onData),
                          callback(&SocketConnector::onPeerClosed), callback(&SocketConnector::onError)});
}

void SocketConnector::tearDown() {
    _socket->destroy();
}

void SocketConnector::connectToServer(Callback<> onConnectionComplete, Callback<std::string> onConnectionError,
                                      Callback<Frame> onDatasHandler) {
    _onConnectionComplete = std::move(onConnectionComplete);
    _onConnectionError = std::move(onConnectionError);
    _onDatasHandler = std::move(onDatasHandler);
    _connectedStatus = false;
    // Part of a frame left from the last link would otherwise be joined to the first bytes of the
    // new one.
    _frames.reset();
    _socket->connect(Datas::SERVER_HOST, Datas::SERVER_PORT);
}

void SocketConnector::send(ByteView message) {
    _socket->write(message);
}

void SocketConnector::deconnect() {
    // Must precede the change of _connectedStatus, which it tests.
    notifyClosed();
    _connectedStatus = false;
    _frames.reset();
    _socket->close();
}

void SocketConnector::onConnect() {
    _connectedStatus = true;
    _onConnectionComplete();
}

void SocketConnector::onData(ByteView bytes) {
    _frames.feed(bytes);
    // One read may complete several frames or none; an unfinished one waits in _frames for more
    // bytes.
    while (const std::optional<Frame> frame = _frames.next())
        _onDatasHandler(*frame);
    if (_frames.broken()) {
        // The frames completed before the bad one have been delivered by now. The link is closed
        // before the error is raised, so the owner gets CLOSED first.
        deconnect();
        onError("The duel server sent a message of impossible size.");
    }
}

void SocketConnector::onError(const std::string& text) {
    _onConnectionError(text);
}

// The server closes a link only to drop it, so for the player the link is lost, as if it had broken.
void SocketConnector::onPeerClosed() {
    notifyClosed();
    _connectedStatus = false;
    _frames.reset();
    onError("The duel server closed the connection.");
}

void SocketConnector::notifyClosed() {
    // An attempt that never connected gives no CLOSED, and since callers clear the status
    // afterwards, a second deconnect() gives none either.
    if (_connectedStatus)
        _onDatasHandler({CLOSED, {}});
}

} // namespace game
