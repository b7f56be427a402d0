#include "server/duel/DuelServer.h"

#include "platform/Report.h"
#include "server/duel/Challenges.h"
#include "server/duel/ProtocolVersion.h"
#include "server/duel/Room.h"
#include "server/store/Store.h"

#include <algorithm>

namespace server {
namespace {

/// Links of everybody at once.
constexpr std::size_t MAX_CLIENTS = 512;
/// Links from one address, logged in or not: the games of a household or a café many times over.
constexpr std::size_t LINKS_PER_ADDRESS = 16;

void leaveRoom(Client& client) {
    if (const Ref<Room> room = client.room())
        room->leave(client);
}

} // namespace

DuelServer::DuelServer(Store& store, const Catalogue& catalogue)
    : _store(store), _catalogue(catalogue), _challenges(make<Challenges>()) {}

Status DuelServer::listen(const std::string& address, int port) {
    const auto listener = Listener::open(address, port, callback(&DuelServer::accept));
    if (!listener)
        return Failure{listener.error()};
    _listener = *listener;
    return Done{};
}

// Duels that the server's own end cuts short count for nobody.
void DuelServer::tearDown() {
    destroyAndReset(_listener);
    destroyAndReset(_challenges);
    _online.clear();
    _linksByAddress.clear();
    for (const Ref<Client>& client : std::exchange(_clients, {})) {
        if (const Ref<Room> room = client->room())
            room->destroy();
        client->destroy();
    }
    Object::tearDown();
}

void DuelServer::accept(const Ref<Socket>& socket) {
    const std::string address = socket->peerAddress();
    if (linksFrom(address) >= LINKS_PER_ADDRESS || (_clients.size() >= MAX_CLIENTS && !makeRoomFor(address)))
        return socket->destroy();
    ++_linksByAddress[address];
    _clients.push_back(
        make<Client>(socket, Client::Handlers{callback(&DuelServer::onFrame), callback(&DuelServer::announceStatus),
                                              callback(&DuelServer::onGone)}));
}

std::size_t DuelServer::linksFrom(const std::string& address) const {
    const auto found = _linksByAddress.find(address);
    return found == _linksByAddress.end() ? 0 : found->second;
}

// The address that holds the most links gives way to one that holds fewer, never the other way round: its newest link
// that has not logged in goes, or else its newest. So links from many addresses cannot shut a newcomer out, and no
// player loses a link to a stranger who already holds as many.
bool DuelServer::makeRoomFor(const std::string& address) {
    const auto busiest = std::ranges::max_element(_linksByAddress, {}, &decltype(_linksByAddress)::value_type::second);
    if (busiest == _linksByAddress.end() || busiest->second <= linksFrom(address) + 1)
        return false;
    const auto from = [&](const Ref<Client>& client) { return client->address() == busiest->first; };
    const auto idle = std::ranges::find_if(_clients.rbegin(), _clients.rend(), [&](const Ref<Client>& client) {
        return from(client) && client->accountId() == 0;
    });
    const auto leaving =
        idle != _clients.rend() ? idle : std::ranges::find_if(_clients.rbegin(), _clients.rend(), from);
    (*leaving)->destroy();
    return true;
}

void DuelServer::onGone(Client& client) {
    std::erase(_clients, refOf(&client));
    if (const auto links = _linksByAddress.find(client.address());
        links != _linksByAddress.end() && --links->second == 0)
        _linksByAddress.erase(links);
    if (client.accountId() == 0)
        return;
    if (online(client.accountId()) == &client)
        _online.erase(client.accountId());
    leaveRoom(client);
    _challenges->forget(client);
    announceStatus(client);
}

void DuelServer::announceStatus(Client& client) {
    for (const Ref<Client>& other : _clients) {
        if (other->accountId() != 0 && other.get() != &client)
            other->send(PlayerStatusMessage{client.accountId(), client.status()});
    }
}

Client* DuelServer::online(int accountId) const {
    const auto found = _online.find(accountId);
    return found == _online.end() ? nullptr : found->second;
}

void DuelServer::notifyInbox(int accountId) {
    if (Client* client = online(accountId))
        client->send(InboxReceiptMessage{});
}

void DuelServer::cutLinks() {
    for (const Ref<Client>& client : std::vector(_clients))
        client->destroy();
}

int DuelServer::heard(MessageId type) const {
    const auto found = _heard.find({type.channel, type.id});
    return found == _heard.end() ? 0 : found->second;
}

void DuelServer::onFrame(Client& client, const Frame& frame) {
    ++_heard[{frame.type.channel, frame.type.id}];
    if (_cutOn == frame.type) {
        _cutOn.reset();
        return client.destroy();
    }
    try {
        if (client.accountId() == 0)
            return route<AuthTryMessage>(client, frame);
        route<GetCurrentRoomMessage, LeaveRoomMessage, PlayerSettingsMessage, PlayerReadyMessage, AskGameMessage,
              AnswerChallengeMessage, PlaceCardMessage, TurnReadyMessage, UseInjectionMessage, UseMaskMessage,
              UseLockMessage, UseTrapMessage>(client, frame);
    } catch (const StoreError& error) {
        report(Problem::Error, std::string("The duel server could not reach its store: ") + error.what());
        client.destroy();
    }
}

template <typename... Messages>
void DuelServer::route(Client& client, const Frame& frame) {
    (deliver<Messages>(client, frame), ...);
}

template <typename Message>
void DuelServer::deliver(Client& client, const Frame& frame) {
    if (frame.type != Message::TYPE)
        return;
    const auto message = decodeMessage<Message>(frame.payload);
    message ? handle(client, *message) : client.destroy();
}

void DuelServer::handle(Client& client, const AuthTryMessage& message) {
    if (message.version != LOGIN_VERSION)
        return client.send(AuthErrorMessage{AuthErrorMessage::WRONG_VERSION});
    const int accountId = [&] {
        Transaction transaction(_store);
        const Account* account = transaction.identify(Credential::TOKEN, message.token);
        return account ? account->id : 0;
    }();
    if (accountId == 0)
        return client.send(AuthErrorMessage{AuthErrorMessage::UNKNOWN_TOKEN});

    // One link an account: the game whose link closes goes back to its login and says that it was disconnected.
    if (Client* earlier = online(accountId))
        earlier->destroy();
    client.send(AuthSuccessMessage{});
    for (const Ref<Client>& other : _clients) {
        if (other->accountId() != 0)
            client.send(PlayerStatusMessage{other->accountId(), other->status()});
    }
    _online[accountId] = &client;
    client.logIn(accountId);
}

void DuelServer::handle(Client& client, const GetCurrentRoomMessage& message) {
    if (!client.mayAskForRoom())
        return client.send(RoomErrorMessage{RoomErrorMessage::TOO_MANY_REQUESTS});
    leaveRoom(client);
    Contender player = [&] {
        Transaction transaction(_store);
        return Contender::ofPlayer(client, transaction, _catalogue);
    }();
    if (player.deck.size() < HAND_SIZE)
        return client.send(RoomErrorMessage{RoomErrorMessage::TOO_FEW_CARDS});

    const Ref<Room> room =
        message.boss == 0 ? rankedRoomFor(client.accountId()) : bossRoomFor(client.accountId(), message.boss);
    if (!room)
        return client.send(RoomErrorMessage{RoomErrorMessage::BOSS_OUT_OF_REACH});
    room->enter(std::move(player));
}

Ref<Room> DuelServer::rankedRoomFor(int accountId) {
    const int partner = _challenges->takePartner(accountId);
    for (const Ref<Client>& other : _clients) {
        if (other->room() && other->room()->admits(accountId, partner))
            return other->room();
    }
    return make<Room>(_store, _catalogue, nullptr, partner);
}

Ref<Room> DuelServer::bossRoomFor(int accountId, int bossId) {
    Transaction transaction(_store);
    const Account& account = transaction.get(accountId);
    const Boss* boss = _catalogue.campaign.boss(bossId);
    const bool zoneOpen = _catalogue.campaign.zoneOfBoss(bossId) <= std::max(account.map, LAST_FREE_ZONE);
    const bool reached = boss && bossId <= account.currentBoss && zoneOpen;
    if (!reached || Contender::ofBoss(*boss, _catalogue).deck.size() < HAND_SIZE)
        return nullptr;
    return make<Room>(_store, _catalogue, boss, 0);
}

void DuelServer::handle(Client& client, const LeaveRoomMessage&) {
    leaveRoom(client);
}

// An account has one deck, so only the moment of the choice matters.
void DuelServer::handle(Client& client, const PlayerSettingsMessage&) {
    if (const Ref<Room> room = client.room())
        room->chooseDeck(client);
}

void DuelServer::handle(Client& client, const PlayerReadyMessage&) {
    if (const Ref<Room> room = client.room())
        room->setReady(client);
}

void DuelServer::handle(Client& client, const AskGameMessage& message) {
    _challenges->ask(client, message, online(message.player),
                     [&] { return Transaction(_store).get(client.accountId()).firstname; });
}

void DuelServer::handle(Client& client, const AnswerChallengeMessage& message) {
    _challenges->answer(client, message);
}

template <typename Message>
void DuelServer::handle(Client& client, const Message& message) {
    const Ref<Room> room = client.room();
    if (const Ref<Match> match = room ? room->match() : nullptr)
        return match->handle(room->seatOf(client), message);
    // The game's screen stays locked until a placement is answered.
    if (Message::TYPE == PlaceCardMessage::TYPE)
        client.send(BoardErrorMessage{BoardErrorMessage::NOT_YOUR_TURN});
}

} // namespace server
