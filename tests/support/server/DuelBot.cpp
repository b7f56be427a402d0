/*
 * Plays one seat of a duel over a socket. Incoming bytes become frames; pings are answered at
 * once, and other frames are recorded and passed to react, which updates the bot's picture and
 * sends the replies. The dealt cards are collected first, the first turn message makes a local
 * duel of them, and the strategy chooses its moves from that duel. connect and say settle the
 * loop, so a test can look at the outcome as soon as they return.
 */
#include "tests/support/server/DuelBot.h"

#include "platform/time/Loop.h"

namespace test {

using namespace platform;
using namespace rules;

namespace {

// Gives nothing for a frame of another type, which lets react try one message type after another.
template <typename Message>
std::optional<Message> read(const Frame& frame) {
    return frame.type == Message::TYPE ? decodeMessage<Message>(frame.payload) : std::nullopt;
}

} // namespace

Ref<DuelBot> DuelBot::connect(int port, const std::string& from) {
    const auto bot = make<DuelBot>();
    const Callback<> onEnd = callbackOn(bot, [](DuelBot& self) { self.disconnected = true; });
    bot->socket = make<Socket>();
    bot->socket->setHandlers({.onData = callbackOn(bot, &DuelBot::onData), .onClose = onEnd, .onError = onEnd});
    bot->socket->connect("127.0.0.1", port, from);
    settle();
    return bot;
}

Ref<DuelBot> DuelBot::logIn(int port, const std::string& token, const std::string& version, const std::string& from) {
    const auto bot = connect(port, from);
    bot->say(AuthTryMessage{token, version});
    return bot;
}

void DuelBot::tearDown() {
    socket->destroy();
    Object::tearDown();
}

void DuelBot::settle() {
    EXPECT_TRUE(Loop::settle());
}

std::string DuelBot::takeTranscript() {
    std::vector<std::string> names;
    for (const Frame& frame : std::exchange(received, {})) {
        if (frame.type != PlayerStatusMessage::TYPE && frame.type != RoomStateMessage::TYPE) {
            names.push_back(fmt::format("{}/{}", frame.type.channel, frame.type.id));
        }
    }
    return fmt::format("{}", fmt::join(names, " "));
}

int DuelBot::held() const {
    return static_cast<int>(std::ranges::count(cards, seat, &SeenCard::holder));
}

void DuelBot::onData(ByteView bytes) {
    _frames.feed(bytes);
    // A read may end inside a frame or bring several, so the loop takes out whatever is complete
    // by now.
    while (const auto frame = _frames.next()) {
        if (read<PingMessage>(*frame)) {
            send(PongMessage{});
        } else {
            received.push_back(*frame);
            react(*frame);
        }
    }
}

void DuelBot::react(const Frame& frame) {
    if (const auto entry = read<EnterRoomMessage>(frame)) {
        // A new room means a new deal: onHandCard fills _dealt at cards.size(), and onTurn makes a
        // duel only when there is none, so both must start empty.
        seat = entry->playerInd;
        cards.clear();
        _duel.reset();
    }
    if (read<RoomPlayerMessage>(frame))
        send(PlayerSettingsMessage{});
    if (read<RoomReadyMessage>(frame) && reportsBoardReady)
        send(PlayerReadyMessage{});
    if (const auto card = read<PlayerHandCardMessage>(frame))
        onHandCard(*card);
    if (const auto turn = read<PlayerTurnMessage>(frame))
        onTurn(turn->playerId);
    if (const auto added = read<CardAddedMessage>(frame))
        onCardAdded(*added);
    if (const auto update = read<UpdateCardMessage>(frame)) {
        SeenCard& card = cards.at(indexOf(update->idCard));
        std::tie(card.holder, card.values) = std::tie(update->holder, update->values);
    }
}

void DuelBot::onHandCard(const PlayerHandCardMessage& message) {
    EXPECT_EQ(indexOf(message.idCard), std::ssize(cards)) << "two cards have one id";
    _dealt.at(cards.size()) = makeSideList(message.values, message.elements);
    cards.push_back({.id = message.idCard, .holder = message.idPlayer, .values = message.values});
}

void DuelBot::onTurn(int player) {
    playerInTurn = player;
    // The first turn message comes after the deal, and its player is the one who begins the local
    // duel.
    if (!_duel)
        _duel.emplace(_dealt, player);
    if (player != seat || !strategy)
        return;
    const Duel::Move move = strategy(*_duel);
    send(PlaceCardMessage{seat, cards.at(move.card).id, move.cell});
}

void DuelBot::onCardAdded(const CardAddedMessage& message) {
    const int card = indexOf(message.idCard);
    cards.at(card).cell = message.pos;
    // onTurn only sends the bot's own move, so that move too reaches the local duel here, once the
    // server has announced it.
    _duel->place({card, message.pos});
    if (acknowledgesMoves)
        send(TurnReadyMessage{});
}

// An unknown id gives cards.size(). onHandCard relies on this to see that an id is new: with three
// cards held, the fourth must give 3.
int DuelBot::indexOf(const std::string& id) const {
    return static_cast<int>(std::ranges::find(cards, id, &SeenCard::id) - cards.begin());
}

} // namespace test
