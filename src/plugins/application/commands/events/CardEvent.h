#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/SoldPrice.h"

namespace game {

struct LibraryCard;

/// The player's collection and the laboratory's work on it. A card is named by its unique id.
struct CardEvent : BasicEvent {
    /// A card id, and who gets its definition.
    static constexpr EventType<int, Callback<Ref<Card>>> GET_CARD{"CardEvent.getCard"};
    static constexpr EventType<> GET_USER_CARDS{"getUserCards"};
    /// The creatures and the supports.
    static constexpr EventType<Cards, Cards> SEND_USER_CARDS{"sendUserCards"};
    static constexpr EventType<> GET_LIBRARY{"getLibrary"};
    static constexpr EventType<> GET_ALL_CARDS{"getAllCards"};
    static constexpr EventType<std::vector<LibraryCard>> SEND_ALL_CARDS{"sendAllCards"};
    /// The sort key and the card type.
    static constexpr EventType<std::string, int> GET_MODEL_ALL_CARDS{"getModelAllCards"};
    /// The cards, and how many of them have a running timer.
    static constexpr EventType<Cards, int> SEND_MODEL_ALL_CARDS{"sendModelAllCards"};
    static constexpr EventType<std::string> GET_CARD_INFOS{"getCardInfos"};
    /// The card, its sale price, its evolution or null, and the price of that.
    static constexpr EventType<Ref<Card>, SoldPrice, Ref<Card>, int> SEND_CARD_INFOS{"sendCardInfos"};
    /// The action ("startUpgrade", "buyEvolution" and so on) and the card.
    static constexpr EventType<std::string, std::string> UPGRADE_CARD{"upgradeCard"};
    /// The reloaded card, its id and the action.
    static constexpr EventType<Ref<Card>, std::string, std::string> CARD_UPGRADED{"cardUpgraded"};
    static constexpr EventType<std::string> SACRIFICE_CARD{"sacrificeCard"};
    /// Whether it was sold, its id, and whether another could be.
    static constexpr EventType<bool, std::string, bool> CARD_SACRIFIED{"cardSacrificed"};
    static constexpr EventType<> GET_DELETE_CAPACITY{"getDeleteCapacity"};
    static constexpr EventType<bool> SEND_DELETE_CAPACITY{"sendDeleteCapacity"};

    static void map(CommandMap& commandMap);
};

} // namespace game
