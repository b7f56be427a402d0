// The player's cards as the duels see them: the deck of nine, kept on the server and in the account's store, and the
// library of every card discovered.
#pragma once

#include "fw/core/commands/CallBackCommand.h"
#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/model/vo/Deck.h"
#include "rules/CardDefinitions.h"

namespace game {

/// A player's card from one record of "getCards": a copy of its definition at the record's level. Null for a card id
/// that has no definition.
Ref<Card> readOwnedCard(const CardDefinitions& definitions, const Value& record);

/// Hands over the shared definition of a card id, or null.
class GetCard : public CallBackCommand {
public:
    void execute(int cid, const Callback<Ref<Card>>& onCard);
};

/// Reloads the collection, then marks and lists the cards of every deck.
class GetUserDeckCommand : public AMFCommand {
public:
    void execute();

private:
    void onCards();
    void onDecks(const Value& result);
    void onFailed();
};

/// Sends the deck, and keeps it on the device whatever the server says.
class SetUserDeckCommand : public AMFCommand {
public:
    void execute(const std::vector<std::string>& uids, int deckIndex);

private:
    void onAnswer(const std::vector<std::string>& uids, const Value& result);
    void onFailed();
};

/// Whether the server's first deck holds exactly a full deck of cards.
class CheckDeck : public AMFCommand {
public:
    void execute();

private:
    void onDecks(const Value& result);
};

/// Every card of the catalogue, with the player's discoveries.
class GetLibraryCardsCommand : public AMFCommand {
public:
    void execute();

private:
    void onLibrary(const Value& result);
    void onFailed();
};

/// One card per card id: the last one owned, else the definition.
class GetAllCardsCommand : public AMFCommand {
public:
    void execute();

private:
    void onCards(const Value& result);
    void onLibrary(const Value& result);

    Cards _cards;
};

/// The collection of one card type, sorted by "power", "date", or only the cards on a timer ("evolving").
class GetModelUserCardsCommand : public Command {
public:
    void execute(const std::string& sortKey, int cardType);
};

/// Strongest first; of equal cards the newest.
void sortByPower(Cards& cards);

} // namespace game
