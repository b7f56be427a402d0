/*
 * Translates between the game's calls and events and the frames of the duel server. Requests are
 * encoded and written straight to the socket connector; incoming frames are sorted by channel,
 * then tried against one message type after another until one fits, checked for range and raised
 * as events. The login state decides how a connection error is reported, so connect() has to come
 * first and logPlayer() after the connection is made. The class keeps no state of the duel itself.
 */
#include "plugins/application/services/communication/CommunicationManager.h"

#include "fw/tools/loggers/Log.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/SocketEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/services/communication/MessageChecks.h"
#include "plugins/application/services/communication/SocketConnector.h"
#include "plugins/application/statics/Datas.h"

#include <fmt/format.h>

namespace game {

// Nothing is queued or checked here, so the caller must have connected first.
template <class Message>
void CommunicationManager::send(const Message& message) {
    _socket->send(encodeMessage(message));
}

// True means that the type matched, even if the message was then dropped. The callers chain these
// calls with ||, so a malformed message ends the search and is not tried as another type.
template <class Message, class Handler>
bool CommunicationManager::receive(const Frame& frame, Handler handler) {
    if (frame.type != Message::TYPE)
        return false;
    const std::optional<Message> message = decodeMessage<Message>(frame.payload);
    // The decoding has to succeed before the range check may look at the fields. The overload of
    // isInRange is chosen by the message's type, and handlers may rely on the limits it sets.
    if (message && isInRange(*message))
        handler(*message);
    else
        Log::w(fmt::format("Dropped a malformed message {}/{}", frame.type.channel, frame.type.id), this);
    return true;
}

// The event's type determines the message to decode, so adding a message that is merely passed on
// takes no more than its event in one of the chains below.
template <class Message>
bool CommunicationManager::relay(const Frame& frame, const EventType<Message>& type) {
    return receive<Message>(frame, [&](const Message& message) { dispatch(type, message); });
}

void CommunicationManager::setUp() {
    _socket = make<SocketConnector>();
}

void CommunicationManager::tearDown() {
    _socket->destroy();
    Actor::tearDown();
}

void CommunicationManager::connect() {
    // A new connection has not logged in, whatever became of the last one.
    authentificated = Authentication::None;
    _socket->connectToServer(callback(&CommunicationManager::connectionHandler),
                             callback(&CommunicationManager::errorHandler),
                             callback(&CommunicationManager::datasHandler));
}

void CommunicationManager::deconnect() {
    // Reset before the connector is told, because its deconnect() reports CLOSED to datasHandler
    // while it is still running.
    authentificated = Authentication::None;
    _socket->deconnect();
}

void CommunicationManager::connectionHandler() {
    // Stays true after the link is lost: it separates a server that was never reached from one
    // that was reached at least once.
    _connected = true;
    dispatch(SocketEvent::USER_CONNECTED);
}

// The outcome depends on how far the link got. Without any connection so far, BAD_CONNECTION
// carries 2; after an earlier connection but with no login under way, it carries 1. While a login
// is being tried or has been accepted, the player is reported as disconnected. After a refusal the
// error is only logged.
void CommunicationManager::errorHandler(const std::string& text) {
    Log::w(text, this);
    if (!_connected || authentificated == Authentication::None) {
        dispatch(StartUpEvent::BAD_CONNECTION, _connected ? 1 : 2);
    } else if (authentificated != Authentication::Refused) {
        // Set before the event, so that listeners already see the player as logged out. A further
        // error on the same link then counts as BAD_CONNECTION with 1.
        authentificated = Authentication::None;
        dispatch(SocketEvent::USER_DISCONNECTED);
    }
}

void CommunicationManager::synchronisation() {
    send(SyncMessage{});
}

void CommunicationManager::logPlayer(const std::string& token) {
    // From here on a lost link is reported as USER_DISCONNECTED instead of BAD_CONNECTION. The
    // server's answer arrives on the user channel and is passed on by datasHandler, which leaves
    // this state as it is.
    authentificated = Authentication::Trying;
    send(AuthTryMessage{token, Datas::SERVER_VERSION});
}

void CommunicationManager::getCurrentRoom(int boss) {
    send(GetCurrentRoomMessage{boss});
}

void CommunicationManager::leaveRoom() {
    send(LeaveRoomMessage{});
}

void CommunicationManager::sendSelectedDeck(int deck) {
    send(PlayerSettingsMessage{deck});
}

void CommunicationManager::sendPlayerReady() {
    send(PlayerReadyMessage{});
}

void CommunicationManager::askGame(int auid, bool replay) {
    send(AskGameMessage{auid, replay});
}

void CommunicationManager::answerChallenge(int auid, bool accept, bool timeRanOut) {
    using Answer = AnswerChallengeMessage;
    // A timeout outranks the answer: with both accept and timeRanOut true, TIMED_OUT is sent.
    send(Answer{auid, timeRanOut ? Answer::TIMED_OUT : accept ? Answer::ACCEPTED : Answer::REFUSED});
}

void CommunicationManager::placeCard(int player, const std::string& idCard, int cell) {
    send(PlaceCardMessage{player, idCard, cell});
}

void CommunicationManager::turnReady() {
    send(TurnReadyMessage{});
}

void CommunicationManager::useInjection(int player, const std::string& idCard) {
    send(UseInjectionMessage{player, idCard});
}

void CommunicationManager::useMask(int player) {
    send(UseMaskMessage{player});
}

void CommunicationManager::useLock(int player, const std::string& idCard) {
    send(UseLockMessage{player, idCard});
}

void CommunicationManager::useTrap(int player, int cell) {
    send(UseTrapMessage{player, cell});
}

void CommunicationManager::datasHandler(const Frame& frame) {
    // CLOSED is made by the connector and not sent by the server, so it is tested before the
    // channels. It is only logged, since the loss itself is reported through errorHandler.
    if (frame.type == SocketConnector::CLOSED)
        Log::i("The connection to the duel server is closed", this);
    else if (frame.type.channel == CHANNEL_USER)
        dispatch(SocketEvent::USER_AUTHENTICATED, frame.type.id);
    else if (frame.type.channel == CHANNEL_ROOM)
        receiveRoomMessage(frame);
    else if (frame.type.channel == CHANNEL_GAME)
        receiveGameMessage(frame);
    else
        receiveLinkMessage(frame);
}

// A ping is answered with a pong and a pong with a ping, so the exchange keeps itself going while
// both sides answer. This is also where frames of channels without a branch of their own end up;
// those that fit no type here are ignored.
bool CommunicationManager::receiveLinkMessage(const Frame& frame) {
    return receive<PingMessage>(frame, [&](auto) { send(PongMessage{}); }) ||
           receive<PongMessage>(frame, [&](auto) { send(PingMessage{}); }) ||
           relay(frame, SocketEvent::PLAYER_STATUS) ||
           receive<TimeLeftMessage>(frame, [&](auto left) { Log::d(fmt::format("Time left: {}", left.time), this); }) ||
           receive<InboxReceiptMessage>(frame, [&](auto) { dispatch(WhiskoraUserEvent::UPDATE_INBOX); });
}

bool CommunicationManager::receiveRoomMessage(const Frame& frame) {
    // Generic, because two unrelated message types share it; all it needs is an error field. These
    // faults are logged and raise no event.
    const auto logError = [&](auto fault) {
        Log::e(fmt::format("Room message {}: {}", frame.type.id, fault.error), this);
    };
    return relay(frame, SocketEvent::GET_ROOM) || relay(frame, SocketEvent::ERROR_ROOM) ||
           relay(frame, SocketEvent::CLOSE_ROOM) || relay(frame, SocketEvent::ROOM_STATE) ||
           relay(frame, SocketEvent::ROOM_PLAYER) || relay(frame, SocketEvent::PLAYER_LEFT) ||
           relay(frame, SocketEvent::PLAYER_KICK) || relay(frame, SocketEvent::ROOM_READY) ||
           relay(frame, SocketEvent::CHALLENGE_ASK) || relay(frame, SocketEvent::CHALLENGE_RSLT) ||
           receive<ChallengeErrorMessage>(frame, logError) || receive<RoomFaultMessage>(frame, logError);
}

// Most messages pass through unchanged. The three handlers serve those whose event carries
// something else: a built card, nothing at all, or a bare mission id.
bool CommunicationManager::receiveGameMessage(const Frame& frame) {
    // Runs after the range check, so the upgrade, the elements and the seat are within their
    // limits when the card is built.
    const auto deal = [&](const PlayerHandCardMessage& dealt) {
        const Ref<Card> card = make<Card>();
        card->initSimpleCard(dealt.idCard, dealt.cid, dealt.upgrade, dealt.values, dealt.elements);
        dispatch(SocketEvent::PLAYER_HAND_CARD, dealt.idPlayer, card);
    };
    const auto refuse = [&](const BoardErrorMessage& refusal) {
        Log::e(fmt::format("Board error {}", refusal.error), this);
        // The error code goes to the log only; listeners learn just that the board refused
        // something.
        dispatch(SocketEvent::BOARD_ERROR);
    };
    const auto unlock = [&](auto mission) { dispatch(EventApplication::MISSION_UNLOCK, mission.idMission); };
    return relay(frame, SocketEvent::GAME_START) || relay(frame, SocketEvent::GAME_END) ||
           relay(frame, SocketEvent::GAME_STOP) || relay(frame, SocketEvent::GAME_RESULT) ||
           relay(frame, SocketEvent::CARD_ADDED) || relay(frame, SocketEvent::UPDATE_CARD) ||
           relay(frame, SocketEvent::PLAYER_TURN) || relay(frame, SocketEvent::SEND_INJECTION) ||
           relay(frame, SocketEvent::SEND_MASK) || relay(frame, SocketEvent::SEND_LOCK) ||
           relay(frame, SocketEvent::SEND_TRAP) || receive<PlayerHandCardMessage>(frame, deal) ||
           receive<BoardErrorMessage>(frame, refuse) || receive<MissionUnlockMessage>(frame, unlock);
}

} // namespace game
