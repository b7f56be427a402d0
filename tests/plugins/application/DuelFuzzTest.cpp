// Whatever the duel server sends, the game must neither crash nor read out of bounds: well-formed messages are bent
// byte by byte, cut short, padded, given another kind's id or a lying size, and fed in pieces of any length, in the
// middle of duels. Run under the sanitizers, a fault shows as their report. WHISKORA_FUZZ_MESSAGES sets how many.
#include "platform/time/Random.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/statics/Datas.h"
#include "tests/plugins/application/GameTest.h"

#include <cstdlib>

namespace game {
namespace {

constexpr int DEFAULT_MESSAGES = 100'000;
/// A new room now and then, and whenever a duel has ended, so that the mutations meet every stage of one.
constexpr int MESSAGES_PER_DUEL = 400;

int messageCount() {
    const char* given = std::getenv("WHISKORA_FUZZ_MESSAGES");
    return given && *given ? std::atoi(given) : DEFAULT_MESSAGES;
}

/// One of each message that the server sends during a duel, with values at and beyond their limits among them.
std::vector<Bytes> serverMessages() {
    const rules::SideNumbers sides{3, 3, 3, 3};
    return {
        encodeMessage(EnterRoomMessage{"room", 2, 0}),
        encodeMessage(RoomPlayerMessage{.ind = 1, .auid = 4, .name = "Ann", .picture = "https://127.0.0.1:1/a.png"}),
        encodeMessage(RoomPlayerMessage{.ind = 0, .auid = -3, .name = "_%1$@_"}),
        encodeMessage(RoomReadyMessage{}),
        encodeMessage(RoomStateMessage{}),
        encodeMessage(PlayerLeftMessage{}),
        encodeMessage(PlayerKickMessage{}),
        encodeMessage(PlayerHandCardMessage{0, "a0", 1, 1, sides, {1, 0, 0, 0}}),
        encodeMessage(PlayerHandCardMessage{1, "b0", 200, 9, {10, 0, 255, 1}, {4, 4, 4, 4}}),
        encodeMessage(GameStartMessage{3, 3}),
        encodeMessage(PlayerTurnMessage{0}),
        encodeMessage(PlayerTurnMessage{1}),
        encodeMessage(CardAddedMessage{0, "a0", 4}),
        encodeMessage(CardAddedMessage{1, "b0", 8}),
        encodeMessage(UpdateCardMessage{1, "a0", {2, 2, 2, 2}, {0, 1, 0, 0}, 4}),
        encodeMessage(UpdateCardMessage{0, "b0", sides, {}, UpdateCardMessage::NO_ENEMY}),
        encodeMessage(BoardErrorMessage{BoardErrorMessage::ILLEGAL_MOVE}),
        encodeMessage(SendInjectionMessage{0, "a0"}),
        encodeMessage(SendMaskMessage{1}),
        encodeMessage(SendLockMessage{0, "b0"}),
        encodeMessage(SendTrapMessage{1, 4}),
        encodeMessage(TimeLeftMessage{5}),
        encodeMessage(GameStopMessage{}),
        encodeMessage(GameEndMessage{}),
        encodeMessage(GameResultMessage{.winner = 0, .igc1 = 150, .rank = 22}),
        encodeMessage(GameResultMessage{.winner = GameResultMessage::DRAW}),
        encodeMessage(PlayerStatusMessage{5, 2}),
    };
}

/// A move of the duel as the server would announce it, on any card and cell.
Bytes duelMove(platform::Random& random) {
    const int seat = random.below(2);
    // Mostly a card of the seat's own hand, which the game takes.
    const int owner = random.below(5) == 0 ? 1 - seat : seat;
    const std::string card = fmt::format("{}{}", "ab"[owner], random.below(HAND_SIZE));
    const int cell = random.below(9);
    const auto side = [&] { return random.below(11); };
    switch (random.below(6)) {
    case 0:
    case 1:
        return encodeMessage(CardAddedMessage{seat, card, cell});
    case 2:
        return encodeMessage(UpdateCardMessage{seat, card, {side(), side(), side(), side()}, {}, random.below(10) - 1});
    case 3:
        return encodeMessage(PlayerTurnMessage{seat});
    case 4:
        return encodeMessage(SendLockMessage{seat, card});
    default:
        return encodeMessage(SendTrapMessage{seat, cell});
    }
}

Bytes mutated(const std::vector<Bytes>& corpus, platform::Random& random) {
    Bytes message = random.below(2) ? duelMove(random) : corpus[static_cast<std::size_t>(random.below(corpus.size()))];
    const auto byte = [&] { return static_cast<std::uint8_t>(random.below(256)); };
    const auto place = [&](std::size_t from) {
        return from + static_cast<std::size_t>(random.below(message.size() - from));
    };
    // Some go through untouched, so that the duel moves on and the bent ones meet a board with cards on it.
    const int edits = random.below(3) == 0 ? 0 : 1 + random.below(2);
    for (int edit = 0; edit < edits; ++edit) {
        // A lying size throws the framing off for a long stretch, so it comes seldom.
        switch (random.below(12) == 0 ? 4 : random.below(4)) {
        case 0: // a payload byte becomes anything, or one of the values that limits are made of
            if (message.size() > rules::FRAME_HEADER_SIZE) {
                constexpr std::uint8_t EDGES[] = {0, 1, 0x7F, 0x80, 0xFF, 9, 10};
                message[place(rules::FRAME_HEADER_SIZE)] =
                    random.below(2) ? byte() : EDGES[random.below(std::size(EDGES))];
            }
            break;
        case 1: // cut short
            message.resize(rules::FRAME_HEADER_SIZE + random.below(message.size() - rules::FRAME_HEADER_SIZE + 1));
            break;
        case 2: // more than was asked for
            for (int extra = random.below(40); extra > 0; --extra)
                message.push_back(byte());
            break;
        case 3: { // another kind's header over this payload
            const Bytes& other = corpus[static_cast<std::size_t>(random.below(corpus.size()))];
            std::copy_n(other.begin() + 2, 3, message.begin() + 2);
            break;
        }
        case 4: // a header byte becomes anything, the size's among them
            message[place(0) % rules::FRAME_HEADER_SIZE] = byte();
            continue;
        }
        // Unless a header byte was bent on purpose, the size tells the truth, so that the payload reaches its decoder.
        const Bytes header = rules::writeHeader(message.size() - rules::FRAME_HEADER_SIZE,
                                                static_cast<std::int8_t>(message[2]), message[3] | message[4] << 8);
        std::copy(header.begin(), header.end(), message.begin());
    }
    return message;
}

struct DuelFuzz : GameTest {
    DuelFuzz() { model<CommunicationManager>().authentificated = Authentication::Accepted; }

    void feed(platform::ByteView bytes) {
        frames.feed(bytes);
        while (const auto frame = frames.next())
            model<CommunicationManager>().datasHandler(*frame);
        // The link drops a stream it can no longer frame, and the next connection starts afresh.
        if (frames.broken())
            frames.reset();
    }

    template <class Message>
    void receive(const Message& message) {
        feed(encodeMessage(message));
    }

    /// Ends the duel under way as the server does when a player walks out, and opens the next.
    void startDuel() {
        frames.reset();
        receive(GameStopMessage{});
        receive(GameResultMessage{.winner = GameResultMessage::DRAW, .cond = 1});
        raise(RoomEvent::LEAVE_ROOM);
        raise(RoomEvent::GET_CURRENT_ROOM, Datas::GAME_TYPE_TOURNAMENT, 0);
        receive(EnterRoomMessage{"room", 2, 0});
        receive(RoomPlayerMessage{.ind = 1, .auid = -3});
        receive(RoomReadyMessage{});
        for (int i = 0; i < 2 * HAND_SIZE; ++i)
            receive(PlayerHandCardMessage{i % 2, fmt::format("{}{}", "ab"[i % 2], i / 2), 1, 1, {3, 3, 3, 0}});
        receive(GameStartMessage{3, 3});
    }

    FrameReader frames;
};

TEST_F(DuelFuzz, MutatedServerMessagesDuringDuelsHurtNothing) {
    const std::vector<Bytes> corpus = serverMessages();
    platform::Random random(20261228);
    const int count = messageCount();
    int duels = 0;
    overhear(GameLBEvent::CARD_ADD);
    for (int sent = 0; sent < count; ++sent) {
        if (sent % MESSAGES_PER_DUEL == 0 || model<ModelGame>().status != ModelGame::IN_GAME) {
            ++duels;
            startDuel();
        }
        // Now and then the player acts too, as the board and the bag would.
        if (random.below(50) == 0)
            raise(BonusEvent::USE_INJECTION, 0, "a0");
        const Bytes message = mutated(corpus, random);
        // In pieces of any length: one at a time, a few, or the message joined to the next.
        for (std::size_t at = 0; at < message.size();) {
            const std::size_t rest = message.size() - at;
            const std::size_t piece =
                random.below(4) == 0 ? std::min(rest, static_cast<std::size_t>(1 + random.below(12))) : rest;
            feed(platform::ByteView(message).subspan(at, piece));
            at += piece;
        }
    }

    // Enough got through for the mutations to have met boards with cards on them.
    EXPECT_GT(heard.size(), static_cast<std::size_t>(duels) / 2);
    // And the link still serves a well-formed duel afterwards.
    startDuel();
    receive(CardAddedMessage{0, "a1", 4});
    ASSERT_TRUE(model<ModelGame>().getCard(4));
    EXPECT_EQ(model<ModelGame>().getCard(4)->id, "a1");
}

} // namespace
} // namespace game
