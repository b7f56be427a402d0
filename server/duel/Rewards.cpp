#include "server/duel/Rewards.h"

#include "rules/Ranks.h"

namespace server {
namespace {

using Verdict = Outcome::Verdict;

struct Terms {
    /// Of what a win pays.
    int pillPercent;
    int rankingPoints;
    int Account::*tally;
};

/// In the order of `Verdict`.
constexpr Terms TERMS[] = {
    {100, 10, &Account::victories},
    {50, 2, &Account::draws},
    {20, -5, &Account::defeats},
    {0, -5, &Account::defeats},
};

/// In the order of `Outcome::Opponent`; the game's tips read these members of `data`.
constexpr std::string_view GAME_COUNTERS[] = {"nbGames_vs_outsider", "nbGames_vs_friend", "nbGames_vs_IA"};

constexpr int BOSS_PILLS = 60;
constexpr int PILLS_PER_BOSS = 15;
constexpr int BOSS_CHEESE = 2;
constexpr int MAJOR_BOSS_CHEESE = 10;
constexpr int RANKED_WIN_CHEESE = 1;
constexpr int NEW_LEVEL_CHEESE = 5;
/// Between the same two people, whoever wins.
constexpr int PAID_DUELS_PER_PAIR_PER_DAY = 3;
/// Whoever the opponents: accounts cost nothing, so a player who beats many of them must not mint currency either.
constexpr int PAID_DUELS_AGAINST_PEOPLE_PER_DAY = 5;

const Terms& termsOf(Verdict verdict) {
    return TERMS[static_cast<std::size_t>(verdict)];
}

int pillsFor(Verdict verdict, int pillsOfAWin) {
    return pillsOfAWin * termsOf(verdict).pillPercent / 100;
}

void countGame(Account& account, std::string_view counter) {
    account.data.set(counter, account.data[counter].toNumber() + 1);
}

void creditBossDuel(Account& account, const Boss& boss, Verdict verdict, GameResultMessage& result) {
    result.igc1 = pillsFor(verdict, BOSS_PILLS + PILLS_PER_BOSS * boss.id);
    if (verdict != Verdict::Won || boss.id != account.currentBoss)
        return;

    result.bonus = boss.major != 0 ? MAJOR_BOSS_CHEESE : BOSS_CHEESE;
    // A reward that the game never came to ask for is not lost to the next.
    account.claimBossReward();
    account.pendingRewardCard = boss.rewardCard;
    ++account.currentBoss;
}

void creditRankedDuel(Account& account, const Outcome& outcome, GameResultMessage& result) {
    const int rankBefore = account.rank;
    const int rankingBefore = account.ranking;
    if (outcome.verdict == Verdict::Won) {
        account.rank = rankAfterWin(rankBefore);
        result.bonus = rankLevel(account.rank) > rankLevel(rankBefore) ? NEW_LEVEL_CHEESE : RANKED_WIN_CHEESE;
    } else if (outcome.verdict != Verdict::Drawn) {
        account.rank = rankAfterLoss(rankBefore);
    }
    account.addRankingPoints(termsOf(outcome.verdict).rankingPoints);
    countGame(account, GAME_COUNTERS[static_cast<std::size_t>(outcome.opponent)]);
    result.igc1 = pillsFor(outcome.verdict, GetGains::byRank(rankBefore));
    result.ranking = account.ranking - rankingBefore;
}

/// Forgets the opponents of other days, and gives the count of today's duels against this one.
DailyCount& duelsToday(Account& account, int opponentId) {
    std::erase_if(account.duelsAgainst, [](const auto& entry) { return !entry.second.isOfToday(); });
    return account.duelsAgainst[opponentId];
}

} // namespace

bool countDuelBetween(Account& first, Account& second) {
    if (!duelsToday(first, second.id).take(PAID_DUELS_PER_PAIR_PER_DAY))
        return false;
    // Both keep the count, so that each record tells it whole.
    duelsToday(second, first.id) = first.duelsAgainst.at(second.id);
    return true;
}

void creditOutcome(Account& account, const Outcome& outcome, GameResultMessage& result) {
    const bool againstPerson = !outcome.boss && outcome.opponent != Outcome::Opponent::Computer;
    if (againstPerson && !account.paidDuelsAgainstPeople.take(PAID_DUELS_AGAINST_PEOPLE_PER_DAY))
        return;
    if (outcome.boss) {
        creditBossDuel(account, *outcome.boss, outcome.verdict, result);
    } else {
        creditRankedDuel(account, outcome, result);
    }
    ++(account.*termsOf(outcome.verdict).tally);
    countGame(account, "nbGames");
    account.earn(result.igc1, result.bonus);
    result.rank = account.rank;
}

} // namespace server
