#include "server/duel/Client.h"

#include "platform/time/Timer.h"

namespace server {
namespace {

/// The game's longest message, the login, is a tenth of this.
constexpr std::size_t MAX_PAYLOAD = 512;
constexpr double PING_SECONDS = 15;
/// Counted in pings rather than seconds, so that a machine waking from sleep drops nobody.
constexpr int MAX_SILENT_PINGS = 6;
constexpr int MAX_PINGS_BEFORE_LOGIN = 1;

} // namespace

Client::Client(Ref<Socket> socket, Handlers handlers)
    : _socket(std::move(socket)), _handlers(std::move(handlers)), _frames(MAX_PAYLOAD) {}

void Client::setUp() {
    Object::setUp();
    _socket->setHandlers({.onData = callback(&Client::onData),
                          .onClose = callback(&Object::destroy),
                          .onError = callback(&Object::destroy)});
    _pings = Timer::every(PING_SECONDS, callback(&Client::ping));
}

void Client::tearDown() {
    _socket->destroy();
    destroyAndReset(_pings);
    _handlers.onGone(*this);
    _room = nullptr;
    Object::tearDown();
}

void Client::logIn(int accountId) {
    _accountId = accountId;
    _handlers.onStatusChange(*this);
}

int Client::status() const {
    if (destroyed() || _accountId == 0)
        return PlayerStatusMessage::DISCONNECTED;
    return _room ? PlayerStatusMessage::INGAME : PlayerStatusMessage::CONNECTED;
}

void Client::setRoom(Ref<Room> room) {
    _room = std::move(room);
    if (!destroyed())
        _handlers.onStatusChange(*this);
}

void Client::onData(ByteView bytes) {
    _frames.feed(bytes);
    for (auto frame = _frames.next(); frame && !destroyed(); frame = _frames.next()) {
        _handlers.onFrame(*this, *frame);
        if (_accountId != 0)
            _silentPings = 0;
    }
    if (_frames.broken())
        destroy();
}

// Only this timer starts an exchange. The game answers a pong with a ping, so a reply to either would never end.
void Client::ping() {
    if (++_silentPings > (_accountId == 0 ? MAX_PINGS_BEFORE_LOGIN : MAX_SILENT_PINGS))
        return destroy();
    send(PingMessage{});
}

} // namespace server
