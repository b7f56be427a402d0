// A client of the duel server on a real socket. It keeps its own picture of the board from the messages alone, as the
// game does, and unless told otherwise answers whatever it is asked and plays its turns at once.
#pragma once

#include "platform/net/Socket.h"
#include "rules/Duel.h"
#include "rules/DuelMessages.h"

#include <functional>

namespace test {

class DuelBot : public platform::Object {
public:
    struct SeenCard {
        std::string id;
        int holder = 0;
        int cell = rules::Duel::NONE;
        rules::SideNumbers values{};

        bool operator==(const SeenCard&) const = default;
    };

    /// Connects from `from`, one of this machine's loopback addresses, and waits until the server has seen it.
    static platform::Ref<DuelBot> connect(int port, const std::string& from = "127.0.0.1");
    /// Connects, logs in and waits for the answer.
    static platform::Ref<DuelBot> logIn(int port, const std::string& token, const std::string& version = "1.3.0",
                                        const std::string& from = "127.0.0.1");

    bool reportsBoardReady = true;
    bool acknowledgesMoves = true;
    /// Null leaves the turns to the test.
    std::function<rules::Duel::Move(const rules::Duel&)> strategy = [](const rules::Duel& duel) {
        return duel.legalMoves().front();
    };

    platform::Ref<platform::Socket> socket;
    bool disconnected = false;
    int seat = rules::Duel::NONE;
    int playerInTurn = rules::Duel::NONE;
    /// In the order of the deal.
    std::vector<SeenCard> cards;
    /// Everything but pings.
    std::vector<rules::Frame> received;

    /// Returns once the server and every bot have reacted.
    template <typename Message>
    void say(const Message& message) {
        send(message);
        settle();
    }

    template <typename Message>
    std::vector<Message> all() const {
        std::vector<Message> messages;
        for (const rules::Frame& frame : received) {
            if (frame.type == Message::TYPE)
                messages.push_back(rules::decodeMessage<Message>(frame.payload).value());
        }
        return messages;
    }

    /// Such as "4/103 4/400", without presence and room state; and forgets it all.
    std::string takeTranscript();
    int held() const;

protected:
    void tearDown() override;

private:
    template <typename Message>
    void send(const Message& message) {
        socket->write(rules::encodeMessage(message));
    }
    static void settle();

    void onData(platform::ByteView bytes);
    void react(const rules::Frame& frame);
    void onHandCard(const rules::PlayerHandCardMessage& message);
    void onTurn(int player);
    void onCardAdded(const rules::CardAddedMessage& message);
    int indexOf(const std::string& id) const;

    rules::FrameReader _frames;
    std::array<rules::SideList, rules::Duel::CARDS> _dealt{};
    /// For the strategy; it knows nothing of bonuses.
    std::optional<rules::Duel> _duel;
};

} // namespace test
