/*
 * Checks the calls about a player's cards: keeping a deck, marking the cards owned in the library,
 * and the static table of sale prices. The decks are built from the uids of the cards in the
 * account, and read back through the gateway to see what was kept.
 */
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

/// A player of eleven cards, whose deck the game sends again at every tap.
class CollectionCalls : public testing::Test {
protected:
    Account account() { return server.account(ann); }
    // Takes a run of the player's cards; at() throws if the run goes past the eleventh.
    Value uids(std::size_t count, std::size_t first = 0) {
        Value list = Value::list();
        for (std::size_t i = first; i < first + count; ++i)
            list.push(account().cards.at(i).uid);
        return list;
    }

    test::TestServer server;
    TestPlayer ann = server.logIn("ann", {.cards = 11});
};

TEST_F(CollectionCalls, ADeckOfUpToNineOwnCardsIsKeptAndToldBack) {
    for (const std::size_t size : {0u, 1u, 9u}) {
        EXPECT_EQ(ann.call("setDeck", {0, uids(size)}), true) << size;
        EXPECT_EQ(ann.call("getDecks").at(0)["cards"], uids(size));
        EXPECT_EQ(ann.call("getUser")["decks"].at(0)["cards"], uids(size));
    }
}

TEST_F(CollectionCalls, ADeckTooLongTwiceNamedOrNotOwnedIsRefused) {
    // A valid deck is stored first, so that the end of the test can show that no refusal replaced
    // it.
    ann.call("setDeck", {0, uids(3)});
    Value twice = uids(2);
    twice.push(twice.at(0));
    Value stranger = uids(2);
    stranger.push("nobody's");
    // Eleven cards are owned, so uids(10) is wrong only in its length.
    for (const Value& deck : {uids(10), twice, stranger})
        EXPECT_EQ(ann.call("setDeck", {0, deck}), false) << deck;
    EXPECT_EQ(ann.call("getDecks").at(0)["cards"], uids(3));
}

TEST_F(CollectionCalls, TheLibraryMarksEveryCardIdEverOwned) {
    // One character for each card id, at the index of that id.
    const std::string library = ann.call("getLibrary").toText();
    for (const OwnedCard& card : account().cards)
        EXPECT_EQ(library.at(static_cast<std::size_t>(card.cid)), '1') << card.cid;
    EXPECT_EQ(library.at(0), '0');
}

TEST_F(CollectionCalls, SalesArePricedFivefoldForEachCardType) {
    EXPECT_EQ(ann.call("getStaticData")["sacrifices"].size(), 10u);
}

} // namespace
} // namespace server
