// The real-time side of the server: it logs connections in, tells who is online, and hands each message to the room,
// match or challenge that it concerns.
#pragma once

#include "server/Catalogue.h"
#include "server/duel/Allowance.h"
#include "server/duel/Client.h"

#include <map>

namespace server {

class Challenges;
class Store;

/// A message that cannot be read closes its connection. One that is unknown or comes at the wrong time is ignored.
class DuelServer : public Object {
public:
    DuelServer(Store& store, const Catalogue& catalogue);

    Status listen(const std::string& address, int port);
    int port() const { return _listener->port(); }

    /// Does nothing when the account is not online.
    void notifyInbox(int accountId);

    /// Closes every connection at once, as a network that fails would.
    void cutLinks();
    /// Closes the connection that next sends a message of this type, before the message is read.
    void cutLinkOn(MessageId type) { _cutOn = type; }
    bool isCutPending() const { return _cutOn.has_value(); }
    /// How many messages of this type the clients have sent so far; only the types that the server reads are counted.
    int heard(MessageId type) const;

protected:
    void tearDown() override;

private:
    void accept(const Ref<Socket>& socket);
    std::size_t linksOf(const std::string& holder) const;
    /// Closes the link that has waited longest to log in, or else the one idle longest, or else the oldest newcomer.
    void makeRoom();
    void onFrame(Client& client, const Frame& frame);
    void onGone(Client& client);
    /// Tells the others of its status soon, with every other change meanwhile.
    void announceStatus(Client& client);
    void announce();
    Client* online(int accountId) const;

    template <typename... Messages>
    void route(Client& client, const Frame& frame);
    template <typename Message>
    void deliver(Client& client, const Frame& frame);

    void handle(Client& client, const AuthTryMessage& message);
    int accountFor(Client& client, const AuthTryMessage& message);
    void handle(Client& client, const GetCurrentRoomMessage& message);
    void handle(Client& client, const LeaveRoomMessage& message);
    void handle(Client& client, const PlayerSettingsMessage& message);
    void handle(Client& client, const PlayerReadyMessage& message);
    void handle(Client& client, const AskGameMessage& message);
    void handle(Client& client, const AnswerChallengeMessage& message);
    /// Every other message is a match's.
    template <typename Message>
    void handle(Client& client, const Message& message);

    Ref<Room> rankedRoomFor(int accountId);
    Ref<Room> bossRoomFor(int accountId, int bossId);

    Store& _store;
    const Catalogue& _catalogue;
    Ref<Listener> _listener;
    Ref<Challenges> _challenges;
    /// Oldest first.
    std::vector<Ref<Client>> _clients;
    std::map<std::string, std::size_t> _linksByHolder;
    /// Logins cost the store and are told to everybody online: by holder, and by account after that.
    Allowances<std::string> _loginsByHolder;
    Allowances<int> _loginsByAccount;
    /// By account, so that a new link starts nothing afresh.
    Allowances<int> _roomRequests;
    /// The clients that have logged in, by account.
    std::map<int, Client*> _online;
    /// The latest status of each account whose change is not yet told.
    std::map<int, int> _unannounced;
    Ref<Timer> _announcement;
    std::optional<MessageId> _cutOn;
    /// Messages received so far, by channel and id.
    std::map<std::pair<int, int>, int> _heard;
};

} // namespace server
