/*
 * Turns an account and its cards into the records that the game receives, and opens new accounts
 * and logins. A login issues two fresh secrets and sends them with the user record, which holds
 * the deck records in turn. Card records need the counts of waiting trades, which are gathered
 * once for the owner and then looked up card by card. Everything reads and writes through the
 * caller's transaction or call.
 */
#include "server/gateway/Records.h"

#include "platform/data/Digest.h"
#include "server/store/NewAccount.h"
#include "server/store/ReceivedTrades.h"

#include <fmt/chrono.h>

namespace server {
namespace {

// Written as hex this gives 32 characters, two for each byte.
constexpr std::size_t SECRET_BYTES = 16;
/// The game carries keys but never spends one.
constexpr int KEYS = 5;

// Stores the secret as a credential of the account under the given kind before returning it, so
// the caller never hands out one that the store has not been given.
std::string issueSecret(Call& call, std::string_view kind, const Account& account) {
    const std::string secret = toHex(secureRandomBytes(SECRET_BYTES));
    call.store().addCredential(kind, secret, account);
    return secret;
}

Value cardRecord(const Account& owner, const OwnedCard& card, int requests) {
    return Value::record({
        {"uid", card.uid},
        {"cid", card.cid},
        {"currentUpgrade", card.level},
        {"upgradeTime", card.upgradeTime},
        {"evolveTime", card.evolveTime},
        {"bookmark", false},
        {"oo", owner.firstOwnerOf(card)},
        {"trading", owner.tradesHolding(card.uid) > 0},
        {"requests", requests},
    });
}

} // namespace

Value userRecord(Transaction& store, const Account& account) {
    // Sent as both the present and the old position, so the record itself never shows a move.
    const int position = store.positionOf(account);
    return Value::record(
        {
            {"auid", account.id},
            {"firstname", account.firstname},
            {"lastname", account.lastname},
            {"gender", account.gender},
            {"picture", account.picture},
            {"nid", account.nid},
            {"fbuid", account.nid},
            {"locale", account.locale},
            {"dateRegister", fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(account.registeredAt))},
            {"credit_1", account.credit1},
            {"credit_2", account.credit2},
            {"lotteryTokens", account.lotteryTokens},
            {"keys", KEYS},
            {"keysUpdate", 0},
            {"cards", account.cards.size()},
            {"decks", deckRecords(account)},
            {"currentBoss", account.currentBoss},
            {"map", account.map},
            {"rank", account.rank},
            {"ranking", account.ranking},
            {"weekRanking", account.pointsThisWeek()},
            {"position", position},
            {"oldPosition", position},
            {"victories", account.victories},
            {"draws", account.draws},
            {"defeats", account.defeats},
            {"mapSponsor", Value::listOf(account.mapSponsors)},
            {"data", account.data},
            {"ftu", account.ftu},
        },
        "GameUser");
}

// The account's one deck, wrapped in a list; account 12 gets the uid "deck12".
Value deckRecords(const Account& account) {
    return Value::list(
        {Value::record({{"uid", fmt::format("deck{}", account.id)}, {"cards", Value::listOf(account.deck)}})});
}

// Counts, by card uid, the waiting trades that name each of the owner's cards. A card in two
// waiting trades sent and one received counts 3; a card in none has no entry.
CardRequests requestsFor(Transaction& store, const Account& owner) {
    CardRequests requests;
    const auto count = [&](const std::vector<OwnedCard>& cards, Trade::State state) {
        if (state == Trade::State::Waiting) {
            for (const OwnedCard& card : cards)
                ++requests[card.uid];
        }
    };
    // In trades the owner sent, their cards are on the sender's side; in those received, on the
    // receiver's.
    for (const auto& [receiverId, trade] : owner.trades)
        count(trade.senderCards, trade.state);
    for (const auto& [senderId, trade] : ReceivedTrades(store).of(owner.id))
        count(trade.receiverCards, trade.state);
    return requests;
}

Value cardRecords(const Account& owner, const std::vector<OwnedCard>& cards, const CardRequests& requests) {
    Value records = Value::list();
    for (const OwnedCard& card : cards) {
        // A missing entry means no waiting trade, hence 0.
        const auto named = requests.find(card.uid);
        records.push(cardRecord(owner, card, named == requests.end() ? 0 : named->second));
    }
    return records;
}

Account& registerAccount(Call& call) {
    const bool bounded = call.services().boundPerAddress && !call.peerAddress().empty();
    // Asked before the account is created, so a refusal leaves none behind.
    if (bounded && !takeNewAccount(call.store(), call.peerAddress(), NEW_ACCOUNTS_PER_ADDRESS_PER_DAY))
        throw Fault(Fault::TOO_MANY_ACCOUNTS, "This address has made as many new accounts today as it may");
    Account& account = call.store().create();
    equipNewAccount(account);
    // Cleared as it is read, so it serves one account only, and it goes before the standing
    // preset, which stays for later ones.
    std::optional<AccountPreset> preset = std::exchange(call.services().nextAccount, std::nullopt);
    if (!preset)
        preset = call.services().everyNewAccount;
    // Applied after the usual equipment, so the preset works on an account that already has it.
    if (preset)
        applyPreset(account, *preset, call.catalogue());
    return account;
}

// The answer is a list read by place: token, session, user record, base URL.
Value logIn(Call& call, const Account& account) {
    // The base URL is empty, since the game has all its files with it.
    return Value::list({issueSecret(call, Credential::TOKEN, account), issueSecret(call, Credential::SESSION, account),
                        userRecord(call.store(), account), ""});
}

} // namespace server
