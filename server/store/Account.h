// Everything that the server keeps about one player. To keep more, add a member and its line in `fields`.
#pragma once

#include "platform/data/Value.h"
#include "server/Prelude.h"
#include "server/store/Mailbox.h"

#include <map>
#include <set>

namespace server {

struct OwnedCard {
    /// Begins with its creation time as eight hexadecimal digits.
    std::string uid;
    int cid = 0;
    int level = 1;
    /// The end of the running upgrade or evolution in Unix seconds; 0 when none runs.
    std::int64_t upgradeTime = 0;
    std::int64_t evolveTime = 0;
    /// 0 for a card that has never changed hands.
    int firstOwner = 0;

    void fields(auto& field) {
        field("uid", uid);
        field("cid", cid);
        field("level", level);
        field("upgradeTime", upgradeTime);
        field("evolveTime", evolveTime);
        field("firstOwner", firstOwner);
    }
};

/// How many times something was given on one day, for what the server gives only a few times a day.
struct DailyCount {
    /// Days since the epoch, on the server's clock.
    std::int64_t day = 0;
    int count = 0;

    void fields(auto& field) {
        field("day", day);
        field("count", count);
    }

    /// Counts one more and says true, unless `limit` have been counted today already.
    bool take(int limit);
    bool isOfToday() const;
};

/// An offer of some of the sender's cards for some of the receiver's, with the cards as they were when it was made.
struct Trade {
    enum class State { Waiting, Accepted, Declined, Canceled };

    int sender = 0;
    std::vector<OwnedCard> senderCards;
    std::vector<OwnedCard> receiverCards;
    State state = State::Waiting;

    void fields(auto& field) {
        field("sender", sender);
        field("senderCards", senderCards);
        field("receiverCards", receiverCards);
        field("state", state);
    }
};

struct Account {
    /// Given by the store.
    int id = 0;

    // Who it is.
    std::string firstname;
    std::string lastname;
    std::string gender = "male";
    std::string picture;
    /// The id on the social network; empty for a device account.
    std::string nid;
    std::string locale;
    /// Where the remote pushes of the account go; never logged.
    std::string notificationToken;
    std::int64_t registeredAt = 0;

    // What it owns.
    int credit1 = 0;
    int credit2 = 0;
    int lotteryTokens = 0;
    std::vector<OwnedCard> cards;
    /// Card uids, without gaps.
    std::vector<std::string> deck;
    /// The id of every card ever owned.
    std::set<int> library;
    int cardsEverMade = 0;
    /// The trades that this account proposed, by the receiver's id: those that wait, and those whose outcome this
    /// player has yet to see. The receivers' copies are in `ReceivedTrades`.
    std::map<int, Trade> trades;
    /// By bonus id.
    std::map<int, int> bonusStock;

    // The campaign.
    int currentBoss = 1;
    int map = 1;
    /// The reward card of the boss just beaten, until the game asks for it; 0 for none.
    int pendingRewardCard = 0;

    // Duels.
    int rank = 10;
    int ranking = 0;
    int weekRanking = 0;
    /// The week in which `weekRanking` was earned.
    int rankingWeek = 0;
    int victories = 0;
    int draws = 0;
    int defeats = 0;

    // Friends.
    Mailbox mailbox;
    /// The accounts that agreed to help with unlocking a zone.
    std::set<int> mapSponsors;

    // The game's own records, kept whole.
    Value data = Value::record();
    Value ftu = Value::record();

    // What the server alone decides, out of the game's reach.
    /// When the last daily lottery token was given, in Unix seconds; 0 for never.
    std::int64_t dailyTokenAt = 0;
    DailyCount rewardedVideos;
    /// By the other player's id: the duels between the two that counted today.
    std::map<int, DailyCount> duelsAgainst;
    /// Today's duels against people that paid this account, whoever the opponents were.
    DailyCount paidDuelsAgainstPeople;

    void fields(auto& field) {
        field("firstname", firstname);
        field("lastname", lastname);
        field("gender", gender);
        field("picture", picture);
        field("nid", nid);
        field("locale", locale);
        field("notificationToken", notificationToken);
        field("registeredAt", registeredAt);

        field("credit1", credit1);
        field("credit2", credit2);
        field("lotteryTokens", lotteryTokens);
        field("cards", cards);
        field("deck", deck);
        field("library", library);
        field("cardsEverMade", cardsEverMade);
        field("trades", trades);
        field("bonusStock", bonusStock);

        field("currentBoss", currentBoss);
        field("map", map);
        field("pendingRewardCard", pendingRewardCard);

        field("rank", rank);
        field("ranking", ranking);
        field("weekRanking", weekRanking);
        field("rankingWeek", rankingWeek);
        field("victories", victories);
        field("draws", draws);
        field("defeats", defeats);

        field("mailbox", mailbox);
        field("mapSponsors", mapSponsors);

        field("data", data);
        field("ftu", ftu);

        field("dailyTokenAt", dailyTokenAt);
        field("rewardedVideos", rewardedVideos);
        field("duelsAgainst", duelsAgainst);
        field("paidDuelsAgainstPeople", paidDuelsAgainstPeople);
    }

    /// As stored, with what older servers kept in `data` moved out of it.
    static Account read(const Value& record);

    /// Makes a card at level 1 and enters it in the library. The reference lasts until `cards` next changes.
    OwnedCard& grantCard(int cid);
    /// Null when the account has no such card.
    OwnedCard* findCard(std::string_view uid);
    /// Takes it out of the deck too.
    void removeCard(std::string uid);
    int firstOwnerOf(const OwnedCard& card) const { return card.firstOwner != 0 ? card.firstOwner : id; }
    /// The number of waiting trades that this account made and that hold the card: only those keep it busy.
    int tradesHolding(std::string_view uid) const;

    /// Takes both amounts, or neither: false when a balance is short or an amount is negative.
    bool pay(std::int64_t amount1, std::int64_t amount2);
    void earn(int amount1, int amount2);

    /// Gives the pending reward card, if there is one.
    bool claimBossReward();

    /// The ranking never drops below 0.
    void addRankingPoints(int points);
    /// 0 once the week in which they were earned is over.
    int pointsThisWeek() const;
};

/// Until the weekly ranking starts again.
std::int64_t secondsLeftThisWeek();

} // namespace server
