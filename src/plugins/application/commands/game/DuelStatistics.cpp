/*
 * Turns one finished duel into stored counters and analytics events. Both functions read the same
 * result and split on againstBoss; neither changes the result. Against a boss, winning is not
 * enough: goal has to be 1 as well before the duel counts as beaten.
 */
#include "plugins/application/commands/game/DuelStatistics.h"

#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/vo/MyUserVo.h"

#include <algorithm>

namespace game {
namespace {

constexpr int EVENT_GOAL_MISSED = 50000;
constexpr int EVENT_BOSS_LOST = 50001;
constexpr int EVENT_PLAYER_DUEL_LOST = 50002;
constexpr int EVENT_PLAYER_DUEL_WON = 50012;
/// Plus the boss's number.
constexpr int EVENT_BOSS_BEATEN = 60000;
constexpr int EVENT_CURRENCY_EARNED = 70000;

/// A run goes on or starts again from 0.
void countRun(const char* key, bool goesOn) {
    // A stored run of 4 becomes 5 when it goes on and 0 when it breaks.
    PushDataManager& counters = PushDataManager::getInstance();
    counters.setValue(key, goesOn ? counters.getInfo(key).toInt() + 1 : 0);
}

} // namespace

void countDuel(const GameResult& result, bool againstBoss) {
    PushDataManager& counters = PushDataManager::getInstance();
    counters.incrementeValue(PushDataManager::GAMES);
    if (againstBoss) {
        const bool beaten = result.win && result.goal == 1;
        counters.incrementeValue(PushDataManager::SOLO_GAMES);
        // The two solo runs are opposites: one grows exactly when the other returns to 0, so a won
        // duel with a missed goal lengthens the losing run.
        countRun(PushDataManager::SOLO_GAMES_CONSECUTIVE_WIN, beaten);
        countRun(PushDataManager::SOLO_GAMES_CONSECUTIVE_LOSE, !beaten);
        return;
    }
    // A draw is neither won nor lost: it adds to MULTI_GAMES and sets both runs back to 0.
    const bool lost = !result.win && result.winner != GameResult::DRAW;
    counters.incrementeValue(PushDataManager::MULTI_GAMES);
    counters.incrementeValue(PushDataManager::MULTI_GAMES_WIN, result.win);
    counters.incrementeValue(PushDataManager::MULTI_GAMES_LOSE, lost);
    countRun(PushDataManager::MULTI_GAMES_CONSECUTIVE_WIN, result.win);
    countRun(PushDataManager::MULTI_GAMES_CONSECUTIVE_LOSE, lost);
}

void reportDuel(const GameResult& result, bool againstBoss) {
    TrackerManager& tracker = TrackerManager::getInstance();
    // nbWinCards is -1 when GameCommand did not count the cards; it is sent as 0.
    const Value score = Value::record({{"score", std::max(result.nbWinCards, 0)}});
    if (!againstBoss) {
        tracker.trackInsightsEID(EVENT_CURRENCY_EARNED, InsightsEarnDatasBuilder::build(result.igc1));
        tracker.trackInsightsEID(result.win ? EVENT_PLAYER_DUEL_WON : EVENT_PLAYER_DUEL_LOST, score);
    } else if (result.goal != 1) {
        // The goal is tested before the win, so a duel won with a missed goal lands here too.
        tracker.trackInsightsEID(EVENT_GOAL_MISSED, score);
    } else if (result.win) {
        // Boss 7 is sent as 60007, without a score.
        tracker.trackInsightsEID(EVENT_BOSS_BEATEN + result.player->currentBoss);
    } else {
        tracker.trackInsightsEID(EVENT_BOSS_LOST, score);
    }
}

} // namespace game
