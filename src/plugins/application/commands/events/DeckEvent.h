#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/Deck.h"

namespace game {

/// Loads and stores the player's deck.
struct DeckEvent : BasicEvent {
    static constexpr EventType<> GET_USER_DECK{"DeckEvent.getUserDeck"};
    /// The collection and the decks.
    static constexpr EventType<Cards, Decks> SEND_USER_DECK{"DeckEvent.sendUserDeck"};
    /// The unique ids of the cards, and the deck's index.
    static constexpr EventType<std::vector<std::string>, int> SET_USER_DECK{"DeckEvent.SetUserDeck"};
    /// Whether the server took the deck.
    static constexpr EventType<bool> USER_DECK_SETTED{"DeckEvent.userDeckSetted"};
    static constexpr EventType<bool> SET_UPGRADE_STATE{"DeckEvent.setUpgradeState"};

    static void map(CommandMap& commandMap);
};

} // namespace game
