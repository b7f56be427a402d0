// Whoever sits at one side of the board: a player, a boss or a computer opponent.
#pragma once

#include "server/Catalogue.h"
#include "server/duel/Client.h"
#include "server/duel/ComputerPlayer.h"

namespace server {

class Transaction;

struct Contender {
    /// How the other side sees it.
    RoomPlayerMessage profile;
    /// Each card with an id that no other contender's has.
    Cards deck;
    /// Set when the computer plays this side.
    std::optional<Skill> skill;
    Weak<Client> client;

    static Contender ofPlayer(Client& client, Transaction& store, const Catalogue& catalogue);
    static Contender ofBoss(const Boss& boss, const Catalogue& catalogue);
    /// A computer opponent of the player's rank, with a deck of like strength.
    static Contender matching(const Contender& player, const Catalogue& catalogue);

    bool human() const { return !skill; }

    template <typename Message>
    void send(const Message& message) const {
        if (const Ref<Client> receiver = client.lock())
            receiver->send(message);
    }
};

} // namespace server
