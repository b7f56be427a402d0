#include "server/duel/DuelServer.h"

#include "platform/Report.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"
#include "server/Holder.h"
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
/// Who has come, gone, sat down or stood up is told to everybody online at most this often, all at once: it costs a
/// write to each link online, so logins and closes that come thick and fast cost no more.
constexpr double ANNOUNCEMENT_SECONDS = 0.2;
/// What a newcomer may take to log in before a full server counts it among those that dawdle.
constexpr double NEWCOMER_SECONDS = 2;
/// Logins from one address: the games of a household that start at once, then one in so many seconds.
constexpr double LOGINS_AT_ONCE_BY_ADDRESS = 16;
constexpr double SECONDS_PER_LOGIN_BY_ADDRESS = 0.5;
/// Logins of one account: a game that loses its link logs in again at once, a few times over.
constexpr double LOGINS_AT_ONCE_BY_ACCOUNT = 8;
constexpr double SECONDS_PER_LOGIN_BY_ACCOUNT = 2;
/// A player who goes back and forth between the lobby and a room stays well within this.
constexpr double ROOM_REQUESTS_AT_ONCE = 5;
constexpr double SECONDS_PER_ROOM_REQUEST = 1;

template <typename... Messages>
struct MessageList {
    static constexpr bool has(MessageId type) { return ((type == Messages::TYPE) || ...); }
};

/// What the server reads from a link before it has logged in, and after.
using BeforeLogin = MessageList<AuthTryMessage>;
using AfterLogin = MessageList<GetCurrentRoomMessage, LeaveRoomMessage, PlayerSettingsMessage, PlayerReadyMessage,
                               AskGameMessage, AnswerChallengeMessage, PlaceCardMessage, TurnReadyMessage,
                               UseInjectionMessage, UseMaskMessage, UseLockMessage, UseTrapMessage>;

void leaveRoom(Client& client) {
    if (const Ref<Room> room = client.room())
        room->leave(client);
}

} // namespace

DuelServer::DuelServer(Store& store, const Catalogue& catalogue)
    : _store(store), _catalogue(catalogue), _challenges(make<Challenges>()),
      _loginsByHolder(LOGINS_AT_ONCE_BY_ADDRESS, SECONDS_PER_LOGIN_BY_ADDRESS),
      _loginsByAccount(LOGINS_AT_ONCE_BY_ACCOUNT, SECONDS_PER_LOGIN_BY_ACCOUNT),
      _roomRequests(ROOM_REQUESTS_AT_ONCE, SECONDS_PER_ROOM_REQUEST) {}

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
    destroyAndReset(_announcement);
    _online.clear();
    _linksByHolder.clear();
    for (const Ref<Client>& client : std::exchange(_clients, {})) {
        if (const Ref<Room> room = client->room())
            room->destroy();
        client->destroy();
    }
    Object::tearDown();
}

void DuelServer::accept(const Ref<Socket>& socket) {
    if (linksOf(holderOf(socket->peerAddress())) >= LINKS_PER_ADDRESS)
        return socket->destroy();
    if (_clients.size() >= MAX_CLIENTS)
        makeRoom();
    const auto client =
        make<Client>(socket, Client::Handlers{callback(&DuelServer::onFrame), callback(&DuelServer::announceStatus),
                                              callback(&DuelServer::onGone)});
    ++_linksByHolder[client->holder()];
    _clients.push_back(client);
}

std::size_t DuelServer::linksOf(const std::string& holder) const {
    const auto found = _linksByHolder.find(holder);
    return found == _linksByHolder.end() ? 0 : found->second;
}

// Whatever their addresses: a crowd of addresses that each hold a link or two, logged in or not, then only ever
// shuts out itself. A newcomer logs in at once and plays, so it goes last, while it has barely had the time to log in:
// two that come at once must not shut each other out.
void DuelServer::makeRoom() {
    enum class Standing { DAWDLING, LOGGED_IN, NEW };
    const double now = WallClock::uptime();
    const auto idleSince = [now](const Ref<Client>& client) {
        if (client->accountId() != 0)
            return std::pair(Standing::LOGGED_IN, client->activeAt());
        const bool isNew = now - client->connectedAt() < NEWCOMER_SECONDS;
        return std::pair(isNew ? Standing::NEW : Standing::DAWDLING, client->connectedAt());
    };
    const Ref<Client> leaving = *std::ranges::min_element(_clients, {}, idleSince);
    leaving->destroy();
}

void DuelServer::onGone(Client& client) {
    std::erase(_clients, refOf(&client));
    if (const auto links = _linksByHolder.find(client.holder()); links != _linksByHolder.end() && --links->second == 0)
        _linksByHolder.erase(links);
    if (client.accountId() == 0)
        return;
    if (online(client.accountId()) == &client)
        _online.erase(client.accountId());
    leaveRoom(client);
    _challenges->forget(client);
    announceStatus(client);
}

void DuelServer::announceStatus(Client& client) {
    _unannounced[client.accountId()] = client.status();
    if (!_announcement)
        _announcement = Timer::after(ANNOUNCEMENT_SECONDS, callback(&DuelServer::announce));
}

// Each change is written once, and each link online is told of all of them, but its own, in one write.
void DuelServer::announce() {
    _announcement = nullptr;
    std::vector<std::pair<int, Bytes>> changes;
    Bytes all;
    for (const auto& [accountId, status] : std::exchange(_unannounced, {})) {
        changes.emplace_back(accountId, encodeMessage(PlayerStatusMessage{accountId, status}));
        all.insert(all.end(), changes.back().second.begin(), changes.back().second.end());
    }
    for (const Ref<Client>& client : _clients) {
        if (client->accountId() == 0)
            continue;
        const auto own = std::ranges::find(changes, client->accountId(), &std::pair<int, Bytes>::first);
        if (own == changes.end()) {
            client->sendEncoded(all);
            continue;
        }
        Bytes others;
        for (const auto& [accountId, change] : changes) {
            if (accountId != client->accountId())
                others.insert(others.end(), change.begin(), change.end());
        }
        client->sendEncoded(others);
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
    // Counted only for the types that are read, so that a client that makes up types keeps nothing here.
    if (BeforeLogin::has(frame.type) || AfterLogin::has(frame.type))
        ++_heard[{frame.type.channel, frame.type.id}];
    if (_cutOn == frame.type) {
        _cutOn.reset();
        return client.destroy();
    }
    try {
        const auto routeTo = [&]<typename... Messages>(MessageList<Messages...>) { route<Messages...>(client, frame); };
        client.accountId() == 0 ? routeTo(BeforeLogin{}) : routeTo(AfterLogin{});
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
    const int accountId = accountFor(client, message);
    if (accountId == 0)
        return;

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
    _challenges->rejoin(client);
}

// The address is counted before the store is asked, the account after; a login refused on these counts is answered as
// a failed one, and the game offers to connect again.
int DuelServer::accountFor(Client& client, const AuthTryMessage& message) {
    if (!_loginsByHolder.take(client.holder())) {
        client.send(AuthErrorMessage{AuthErrorMessage::TOO_MANY_LOGINS});
        return 0;
    }
    const int accountId = [&] {
        Transaction transaction(_store);
        const Account* account = transaction.identify(Credential::TOKEN, message.token);
        return account ? account->id : 0;
    }();
    if (accountId == 0 || !_loginsByAccount.take(accountId)) {
        client.send(
            AuthErrorMessage{accountId == 0 ? AuthErrorMessage::UNKNOWN_TOKEN : AuthErrorMessage::TOO_MANY_LOGINS});
        return 0;
    }
    return accountId;
}

void DuelServer::handle(Client& client, const GetCurrentRoomMessage& message) {
    if (!_roomRequests.take(client.accountId()))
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
