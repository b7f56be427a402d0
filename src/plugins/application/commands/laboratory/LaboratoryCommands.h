// The laboratory's work on the collection: loading it (which ends the steps that are due), upgrades and evolutions
// on the server's timers, and the sale of spare cards.
#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// Reloads the collection in place, newest record first, and asks for the end of every step whose time has passed.
class GetUserCardsCommand : public AMFCommand {
public:
    void execute();

private:
    /// The upgrades and evolutions under way among the cards read.
    struct Timers {
        /// Seconds to the nearest end.
        double nearestEnd;
        /// Whether one had already ended.
        bool ended = false;
    };

    void onCards(const Value& result);
    static std::vector<std::string> deckCardIds(const Cards& cards);
    Timers readCards(const Value& records, const std::vector<std::string>& inDeck, Cards& cards);
    void onFailed();
};

/// One action of the card popup: "startUpgrade", "startEvolve", "buyUpgrade", "buyEvolution", "endUpgrade" or
/// "endEvolve".
class UpgradeCardCommand : public AMFCommand {
public:
    static constexpr const char* START_UPGRADE = "startUpgrade";
    static constexpr const char* START_EVOLVE = "startEvolve";
    static constexpr const char* BUY_UPGRADE = "buyUpgrade";
    static constexpr const char* BUY_EVOLUTION = "buyEvolution";
    static constexpr const char* END_UPGRADE = "endUpgrade";
    static constexpr const char* END_EVOLVE = "endEvolve";

    void execute(const std::string& action, const std::string& uid);

    /// When the notification of a step started now with that many minutes must come, in seconds from now.
    static std::int64_t notificationDelay(std::int64_t nowMs, int minutes);

private:
    void onStarted(const Value& result);
    void onSkipped(const Value& result);
    void onEnded(const Value& result);
    void onFailed();
    void waitForCards();
    void onCards();
    void scheduleNotification(int minutes);

    std::string _action;
    std::string _uid;
    Ref<Card> _card;
    int _price = 0;
};

/// The card, what selling it brings, and what it evolves into.
class GetCardInfosCommand : public AMFCommand {
public:
    void execute(const std::string& uid);
};

/// Sells a card, as long as more than a full deck of cards remains.
class SacrificeCardCommand : public AMFCommand {
public:
    void execute(const std::string& uid);

private:
    void onCapacity(bool canSell);
    void onAnswer(const Value& result);
    void onFailed();

    std::string _uid;
};

/// Whether the collection holds more than a full deck.
class GetDeleteCapacityCommand : public AMFCommand {
public:
    void execute();
};

} // namespace game
