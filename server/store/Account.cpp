/*
 * Reads an account from its record and changes its cards, balances, ranking and daily counts in
 * place. Daily and weekly figures are stored with the day or week they belong to and compared with
 * the clock when used, so nothing has to reset them at midnight or on Monday.
 */
#include "server/store/Account.h"

#include "platform/data/Strings.h"
#include "platform/time/WallClock.h"
#include "server/store/Fields.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;
constexpr std::int64_t WEEK = 7 * DAY;

/// Weeks begin on Monday, three days before the epoch's Thursday.
std::int64_t secondsSinceFirstMonday() {
    return WallClock::nowSeconds() + 3 * DAY;
}

// Thursday 1 January 1970 falls in week 0, and Monday 5 January gives 4 + 3 = 7 days, the start of
// week 1.
int currentWeek() {
    return static_cast<int>(secondsSinceFirstMonday() / WEEK);
}

/// Where servers before this one kept the time of the last daily token: in the game's own `data`.
constexpr std::string_view OLD_DAILY_TOKEN_AT = "tokenGivenAt";

std::int64_t today() {
    return WallClock::nowSeconds() / DAY;
}

int saturatedSum(int first, int second) {
    // Added as doubles, which hold the sum of any two ints exactly, where an int addition could
    // overflow.
    return truncateToInt(static_cast<double>(first) + second);
}

} // namespace

bool DailyCount::take(int limit) {
    // A count from another day is cleared before it is compared, so yesterday's full count does
    // not refuse today's first.
    if (!isOfToday())
        *this = {.day = today(), .count = 0};
    if (count >= limit)
        return false;
    ++count;
    return true;
}

bool DailyCount::isOfToday() const {
    return day == today();
}

Account Account::read(const Value& record) {
    Account account = Fields::read<Account>(record);
    const Value& oldDate = account.data[OLD_DAILY_TOKEN_AT];
    if (!record.has("dailyTokenAt") && !oldDate.isUndefined()) {
        // Read before the removal, since `oldDate` may refer into `data`. A record that has the
        // new field keeps its value.
        account.dailyTokenAt = static_cast<std::int64_t>(oldDate.toNumber());
        account.data.remove(OLD_DAILY_TOKEN_AT);
    }
    return account;
}

OwnedCard& Account::grantCard(int cid) {
    library.insert(cid);
    const auto created = static_cast<std::uint32_t>(WallClock::nowSeconds());
    // The uid joins creation time, account id and card count: the third card of account 42 ends in
    // "0000002a00000003". The count tells apart cards made in the same second.
    return cards.emplace_back(OwnedCard{fmt::format("{:08x}{:08x}{:08x}", created, id, ++cardsEverMade), cid});
}

// The pointer leads into `cards`, so it must not be used after a card is added or removed.
OwnedCard* Account::findCard(std::string_view uid) {
    const auto found = std::ranges::find(cards, uid, &OwnedCard::uid);
    return found == cards.end() ? nullptr : &*found;
}

// The uid is taken by value because the caller's may belong to a card in `cards`, which the
// erasure moves or destroys while still comparing.
void Account::removeCard(std::string uid) {
    std::erase(deck, uid);
    std::erase_if(cards, [&uid](const OwnedCard& card) { return card.uid == uid; });
}

int Account::tradesHolding(std::string_view uid) const {
    const auto holds = [&](const auto& entry) {
        const Trade& trade = entry.second;
        return trade.sender == id && trade.state == Trade::State::Waiting &&
               std::ranges::find(trade.senderCards, uid, &OwnedCard::uid) != trade.senderCards.end();
    };
    return static_cast<int>(std::ranges::count_if(trades, holds));
}

bool Account::pay(std::int64_t amount1, std::int64_t amount2) {
    // Both amounts are checked before either is taken. One that passes is no larger than an int
    // balance, so the casts below lose nothing.
    if (amount1 < 0 || amount2 < 0 || amount1 > credit1 || amount2 > credit2)
        return false;
    credit1 -= static_cast<int>(amount1);
    credit2 -= static_cast<int>(amount2);
    return true;
}

void Account::earn(int amount1, int amount2) {
    credit1 = saturatedSum(credit1, amount1);
    credit2 = saturatedSum(credit2, amount2);
}

bool Account::claimBossReward() {
    if (pendingRewardCard == 0)
        return false;
    // Cleared as it is read, so a second claim gives no second card.
    grantCard(std::exchange(pendingRewardCard, 0));
    return true;
}

void Account::addRankingPoints(int points) {
    ranking = std::max(saturatedSum(ranking, points), 0);
    // `pointsThisWeek` has to run before `rankingWeek` moves on: 40 points from last week and 10
    // new ones make 10, not 50.
    weekRanking = std::max(saturatedSum(pointsThisWeek(), points), 0);
    rankingWeek = currentWeek();
}

int Account::pointsThisWeek() const {
    return rankingWeek == currentWeek() ? weekRanking : 0;
}

std::int64_t secondsLeftThisWeek() {
    // Ranges from 1 to a whole week: on the stroke of Monday it gives `WEEK`, not 0.
    return WEEK - secondsSinceFirstMonday() % WEEK;
}

} // namespace server
