#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"
#include "rules/DuelIds.h"
#include "rules/Frames.h"

namespace game {

class SocketConnector;

enum class Authentication { None = -1, Trying, Accepted, Refused };

/// The link to the duel server: it writes the game's requests, and raises what the server says as `SocketEvent`s.
/// A player is named by seat, except in challenges, which use account ids.
class CommunicationManager : public Actor, public DuelIds {
public:
    Authentication authentificated = Authentication::None;

    void connect();
    void deconnect();

    void synchronisation();
    void logPlayer(const std::string& token);

    /// Boss 0 asks for a duel against another player.
    void getCurrentRoom(int boss = 0);
    void leaveRoom();
    void sendSelectedDeck(int deck);
    void sendPlayerReady();
    void askGame(int auid, bool replay);
    void answerChallenge(int auid, bool accept, bool timeRanOut = false);

    void placeCard(int player, const std::string& idCard, int cell);
    void turnReady();
    void useInjection(int player, const std::string& idCard);
    void useMask(int player);
    void useLock(int player, const std::string& idCard);
    void useTrap(int player, int cell);

    /// Decodes one message. One that is too short or out of range is dropped, and one that is unknown is ignored.
    void datasHandler(const Frame& frame);

protected:
    void setUp() override;
    void tearDown() override;

private:
    void connectionHandler();
    void errorHandler(const std::string& text);

    template <class Message>
    void send(const Message& message);
    /// Each returns whether the frame is of its message's type.
    template <class Message, class Handler>
    bool receive(const Frame& frame, Handler handler);
    template <class Message>
    bool relay(const Frame& frame, const EventType<Message>& type);

    bool receiveLinkMessage(const Frame& frame);
    bool receiveRoomMessage(const Frame& frame);
    bool receiveGameMessage(const Frame& frame);

    Ref<SocketConnector> _socket;
    /// Whether any connection of this run has succeeded.
    bool _connected = false;
};

} // namespace game
