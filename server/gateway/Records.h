// The forms in which accounts, cards and logins travel to the game.
#pragma once

#include "server/gateway/Call.h"

namespace server {

/// The "GameUser" record.
Value userRecord(Transaction& store, const Account& account);

/// The list of the account's decks; it has one.
Value deckRecords(const Account& account);

/// By card uid.
using CardRequests = std::map<std::string, int, std::less<>>;
/// How many waiting trades name each of the owner's cards, whoever proposed them.
CardRequests requestsFor(Transaction& store, const Account& owner);

/// The records of some of the owner's cards, as they are or as a trade holds them.
Value cardRecords(const Account& owner, const std::vector<OwnedCard>& cards, const CardRequests& requests);

/// A new account, equipped; as `LocalServer::prepareAccount` asked, if it did.
Account& registerAccount(Call& call);

/// Opens a session and gives the answer of a login: user token, session id, player record, base URL.
Value logIn(Call& call, const Account& account);

} // namespace server
