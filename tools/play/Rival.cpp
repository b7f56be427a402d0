/*
 * Plays the second person through a real socket client, while its account and the trade are
 * written straight into the server's store. The first rival command opens the account and logs in,
 * and act then sends a message or changes the store. Replies come back through onData and react,
 * which set the flags that act waits for. One slot for the rival is shared by the command and the
 * function that addRivalCommands returns.
 */
#include "tools/play/Rival.h"

#include "core/UtilsDisplayGpu.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"
#include "platform/net/Socket.h"
#include "plugins/application/ApplicationContext.h"
#include "plugins/application/ApplicationGpu.h"
#include "plugins/application/model/MyUserModel.h"
#include "rules/DuelMessages.h"
#include "server/LocalServer.h"
#include "server/duel/ProtocolVersion.h"
#include "server/store/NewAccount.h"
#include "server/store/Store.h"
#include "tools/play/CommandTable.h"
#include "tools/play/Player.h"
#include "tools/play/Script.h"

#include <memory>

namespace play {
namespace {

using namespace platform;
using namespace rules;

constexpr std::string_view TOKEN = "rival";
constexpr const char* NAME = "Mabel";
constexpr const char* HOST = "127.0.0.1";
constexpr double PATIENCE = 10;

// The type is compared first, so a payload is decoded only as the message its frame claims to
// carry. A payload that does not decode counts as no match.
template <typename Message>
bool holds(const Frame& frame) {
    return frame.type == Message::TYPE && decodeMessage<Message>(frame.payload);
}

/// The rival's account, made the first time with a new player's deck.
void openAccount(server::Store& store) {
    server::Transaction transaction(store);
    // The account stays in the store after the rival is gone, so a later login finds it here and
    // leaves without a commit.
    if (transaction.identify(server::Credential::TOKEN, TOKEN))
        return;
    server::Account& account = transaction.create();
    server::equipNewAccount(account);
    account.firstname = NAME;
    // The same token is sent at login and looked up by offerTrade, so this credential ties the
    // three together.
    transaction.addCredential(server::Credential::TOKEN, TOKEN, account);
    transaction.commit();
}

/// The player offers the rival every card the player owns, for one of the rival's: each of them is then held by the
/// trade, until the player takes the offer back.
void offerTrade(server::Store& store, int playerId) {
    server::Transaction transaction(store);
    server::Account& player = transaction.get(playerId);
    // Dereferenced without a check, because act opens the account before it carries out any
    // action.
    server::Account& rival = *transaction.identify(server::Credential::TOKEN, TOKEN);
    if (rival.cards.empty())
        throw StepFailure("the rival has no card to trade");
    // One offer is stored on both accounts, each under the other's id, so that both sides hold the
    // same trade: the player's id, all the player's cards, and the rival's first card.
    player.trades[rival.id] = rival.trades[player.id] = {player.id, player.cards, {rival.cards.front()}};
    transaction.commit();
}

// Reads the id from the running game's own model, so a challenge or trade needs a game that has
// started and logged in. Either gap fails the step with its own message.
int playerAccount() {
    const auto root = core::UtilsDisplayGpu::findChild<game::ApplicationGpu>(Display::stage(), "root");
    if (!root || !root->context())
        throw StepFailure("the game has no context yet");
    const Ref<game::MyUserVo> user = root->context()->injector().getInstance<game::MyUserModel>()->myUser;
    if (!user)
        throw StepFailure("the player has not logged in");
    return user->auid;
}

// The client end of the connection. logIn must come before say, which writes to the socket that
// logIn makes.
class Rival : public Object {
public:
    void logIn(int port) {
        _socket = make<Socket>();
        // The handlers are in place before connect, so that the login in onConnected cannot be
        // missed.
        _socket->setHandlers({.onConnect = callback(&Rival::onConnected), .onData = callback(&Rival::onData)});
        _socket->connect(HOST, port);
    }

    template <typename Message>
    void say(const Message& message) {
        _socket->write(encodeMessage(message));
    }

    // Once true this stays true, whereas act clears inRoom when the rival leaves.
    bool loggedIn = false;
    bool inRoom = false;

protected:
    void tearDown() override {
        // The socket is still null if logIn was never called.
        if (_socket)
            _socket->destroy();
        Object::tearDown();
    }

private:
    void onConnected() { say(AuthTryMessage{std::string(TOKEN), std::string(server::LOGIN_VERSION)}); }

    void onData(ByteView bytes) {
        // Bytes need not arrive one frame at a time: the reader collects them, and the loop takes
        // out every frame that is complete.
        _frames.feed(bytes);
        while (const auto frame = _frames.next())
            react(*frame);
    }

    /// As a game does, but without a board.
    void react(const Frame& frame) {
        if (holds<PingMessage>(frame))
            say(PongMessage{});
        // Or-ing with the old value keeps a flag set when later frames of other types arrive.
        loggedIn = loggedIn || holds<AuthSuccessMessage>(frame);
        inRoom = inRoom || holds<EnterRoomMessage>(frame);
        if (holds<RoomPlayerMessage>(frame))
            say(PlayerSettingsMessage{});
        if (holds<RoomReadyMessage>(frame))
            say(PlayerReadyMessage{});
    }

    Ref<Socket> _socket;
    FrameReader _frames;
};

void act(Player& player, server::LocalServer& server, Ref<Rival>& rival, const Step& step) {
    // Whatever the action, the first command logs the rival in and waits for the server's answer,
    // so the actions below can assume a session.
    if (!rival) {
        openAccount(server.store());
        rival = make<Rival>();
        rival->logIn(server.duelPort());
        if (!player.waitUntil([&] { return rival->loggedIn; }, PATIENCE))
            throw StepFailure("the rival could not log in");
    }
    const std::string action = step.text(0);
    if (action == "challenge") {
        rival->say(AskGameMessage{playerAccount(), 0});
    } else if (action == "wait") {
        // The answer arrives through react, and an EnterRoomMessage sets the flag awaited below.
        rival->say(GetCurrentRoomMessage{});
        if (!player.waitUntil([&] { return rival->inRoom; }, PATIENCE))
            throw StepFailure("the rival found no room");
    } else if (action == "trade") {
        offerTrade(server.store(), playerAccount());
    } else if (action == "leave") {
        rival->say(LeaveRoomMessage{});
        // react only ever sets this flag, so without the reset the next wait would succeed at once
        // on the room just left.
        rival->inRoom = false;
    } else {
        throw StepFailure("a rival may challenge, trade, wait or leave");
    }
}

} // namespace

std::function<void()> addRivalCommands(CommandTable& commands, std::function<server::LocalServer&()> server) {
    // Both closures hold the same slot, empty until the first command. After the returned function
    // has emptied it, another command would make a new rival. The server is asked for at each
    // command, so a run that hosts none fails at that step and not at registration.
    const auto rival = std::make_shared<Ref<Rival>>();
    commands.add({"rival challenge|trade|wait|leave",
                  "Another player challenges the player, is offered all the player's cards in a trade, waits for a "
                  "duel against anyone, or leaves its room",
                  [server, rival](Player& player, const Step& step) { act(player, server(), *rival, step); }});
    return [rival] { destroyAndReset(*rival); };
}

} // namespace play
