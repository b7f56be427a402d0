#include "server/duel/Client.h"

#include "platform/time/Loop.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"
#include "server/Holder.h"

namespace server {
namespace {

/// The game's longest message, the login, is a tenth of this.
constexpr std::size_t MAX_PAYLOAD = 512;
/// A move and its acknowledgement, a bonus and the pongs fit many times over.
constexpr int FRAMES_PER_TURN = 16;
/// What the game receives at once is a duel's burst, or the presence of everybody online at login: a few kilobytes.
constexpr std::size_t MAX_UNREAD = std::size_t{64} << 10U;
/// The game logs in as soon as its link opens; a slow network takes a second or two.
constexpr double LOGIN_SECONDS = 10;
constexpr double PING_SECONDS = 15;
/// Counted in pings rather than seconds, so that a machine waking from sleep drops nobody.
constexpr int MAX_SILENT_PINGS = 6;
constexpr int MAX_PINGS_BEFORE_LOGIN = 1;

} // namespace

Client::Client(Ref<Socket> socket, Handlers handlers)
    : _socket(std::move(socket)), _address(_socket->peerAddress()), _handlers(std::move(handlers)),
      _frames(MAX_PAYLOAD), _holder(holderOf(_address)), _connectedAt(WallClock::uptime()), _activeAt(_connectedAt) {}

void Client::setUp() {
    Object::setUp();
    _socket->setHandlers({.onData = callback(&Client::onData),
                          .onClose = callback(&Object::destroy),
                          .onError = callback(&Object::destroy)});
    _socket->limitUnread(MAX_UNREAD);
    _pings = Timer::every(PING_SECONDS, callback(&Client::ping));
    _loginDeadline = Timer::after(LOGIN_SECONDS, callback(&Object::destroy));
}

void Client::tearDown() {
    _socket->destroy();
    destroyAndReset(_pings);
    destroyAndReset(_loginDeadline);
    _handlers.onGone(*this);
    _room = nullptr;
    Object::tearDown();
}

void Client::logIn(int accountId) {
    _accountId = accountId;
    destroyAndReset(_loginDeadline);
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
    serveFrames();
}

void Client::serveFrames() {
    int served = 0;
    for (auto frame = _frames.next(); frame && !destroyed();
         frame = served < FRAMES_PER_TURN ? _frames.next() : std::nullopt) {
        ++served;
        if (frame->type != PongMessage::TYPE && frame->type != PingMessage::TYPE)
            _activeAt = WallClock::uptime();
        _handlers.onFrame(*this, *frame);
        if (_accountId != 0)
            _silentPings = 0;
    }
    if (_frames.broken())
        return destroy();
    if (destroyed())
        return;
    const bool moreMayWait = served == FRAMES_PER_TURN;
    _socket->holdReading(moreMayWait);
    if (moreMayWait)
        Loop::post(callback(&Client::serveFrames));
}

// Only this timer starts an exchange. The game answers a pong with a ping, so a reply to either would never end.
void Client::ping() {
    if (++_silentPings > (_accountId == 0 ? MAX_PINGS_BEFORE_LOGIN : MAX_SILENT_PINGS))
        return destroy();
    send(PingMessage{});
}

} // namespace server
