#include "tools/flood/Honest.h"

#include "platform/net/RemoteConnection.h"
#include "platform/storage/SigningString.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace flood {
namespace {

using namespace platform;
using namespace rules;

/// A duel against another player.
constexpr int RANKED = 0;
constexpr std::chrono::microseconds NAP{200};

template <typename Message>
std::optional<Message> read(const Frame& frame) {
    return frame.type == Message::TYPE ? decodeMessage<Message>(frame.payload) : std::nullopt;
}

/// Serves the loop until `done` holds or `patience` has passed.
template <typename Done>
void serveUntil(const Done& done, double patience) {
    const double deadline = WallClock::realUptime() + patience;
    while (!done() && WallClock::realUptime() < deadline) {
        Loop::poll();
        std::this_thread::sleep_for(NAP);
    }
}

} // namespace

std::optional<Value> Gateway::call(const Account* account, const std::string& name, Value::List arguments,
                                   double patience, Value* fault) const {
    const std::string stamp = std::to_string(WallClock::nowMs());
    const std::string session = account ? "sid/" + account->sessionId : "";
    const RemoteConnection connection(
        fmt::format("{}162/{}?sid=0&t={}&h={}", _url, session, stamp, signStamp(stamp, _signingString)), _from);
    const auto answer = std::make_shared<std::optional<Value>>();
    const auto failed = std::make_shared<bool>(false);
    const auto faultRecord = std::make_shared<Value>();
    connection.call("MobileService.1.3.1." + name, std::move(arguments),
                    {[answer](const Value& result) { *answer = result; },
                     [failed, faultRecord](const Value& record) {
                         *failed = true;
                         *faultRecord = record;
                     },
                     [failed](const std::string&) { *failed = true; }});
    serveUntil([&] { return answer->has_value() || *failed; }, patience);
    if (fault)
        *fault = *faultRecord;
    return *answer;
}

Account Gateway::logIn(const std::string& deviceId) const {
    const auto login = call(nullptr, "loginWithDid", {deviceId, "android"}, 30);
    if (!login || !login->isList())
        throw std::runtime_error("the gateway refused a login");
    return {login->at(0).toText(), login->at(1).toText(), login->at(2)["auid"].toInt()};
}

std::optional<double> Gateway::timeCall(const Account& account, const std::string& name, double patience) const {
    const double start = WallClock::realUptime();
    if (!call(&account, name, {}, patience))
        return std::nullopt;
    return WallClock::realUptime() - start;
}

void HonestDuel::setUp() {
    Object::setUp();
    _socket = make<Socket>();
    _socket->setHandlers({.onConnect = callback(&HonestDuel::onConnect),
                          .onData = callback(&HonestDuel::onData),
                          .onClose = callback(&HonestDuel::onEnd),
                          .onError = callback(&HonestDuel::onEnd)});
}

void HonestDuel::tearDown() {
    _socket->destroy();
    Object::tearDown();
}

std::optional<double> timeDuel(int port, const Player& first, const Player& second, double patience) {
    const std::array duels{make<HonestDuel>(port, first.account.token, first.from),
                           make<HonestDuel>(port, second.account.token, second.from)};
    for (const Ref<HonestDuel>& duel : duels)
        duel->start();
    serveUntil([&] { return duels[0]->ended() && duels[1]->ended(); }, patience);
    if (!duels[0]->took() || !duels[1]->took())
        return std::nullopt;
    return std::max(*duels[0]->took(), *duels[1]->took());
}

void HonestDuel::start() {
    _socket->connect("127.0.0.1", _port, _from);
}

void HonestDuel::onConnect() {
    send(AuthTryMessage{_token, "1.3.0"});
}

void HonestDuel::onEnd() {
    _ended = true;
}

void HonestDuel::onData(ByteView bytes) {
    _frames.feed(bytes);
    while (const auto frame = _frames.next())
        react(*frame);
}

void HonestDuel::react(const Frame& frame) {
    if (read<PingMessage>(frame))
        send(PongMessage{});
    // A refused login ends the duel before it begins.
    if (read<AuthErrorMessage>(frame))
        _ended = _refused = true;
    if (read<AuthSuccessMessage>(frame)) {
        _asked = WallClock::realUptime();
        send(GetCurrentRoomMessage{RANKED});
    }
    if (const auto entry = read<EnterRoomMessage>(frame))
        _seat = entry->playerInd;
    if (read<RoomPlayerMessage>(frame))
        send(PlayerSettingsMessage{});
    if (read<RoomReadyMessage>(frame))
        send(PlayerReadyMessage{});
    if (const auto card = read<PlayerHandCardMessage>(frame); card && card->idPlayer == _seat)
        _hand.push_back(card->idCard);
    if (const auto added = read<CardAddedMessage>(frame)) {
        std::erase(_hand, added->idCard);
        _taken.at(added->pos) = true;
        send(TurnReadyMessage{});
        if (_leaveAfterCards > 0 && std::ranges::count(_taken, true) >= _leaveAfterCards)
            send(LeaveRoomMessage{});
    }
    if (const auto turn = read<PlayerTurnMessage>(frame); turn && turn->playerId == _seat)
        playTurn();
    if (read<GameResultMessage>(frame))
        _took = WallClock::realUptime() - _asked;
}

void HonestDuel::playTurn() {
    const auto cell = std::ranges::find(_taken, false) - _taken.begin();
    if (!_hand.empty() && cell < std::ssize(_taken))
        send(PlaceCardMessage{_seat, _hand.front(), static_cast<int>(cell)});
}

} // namespace flood
