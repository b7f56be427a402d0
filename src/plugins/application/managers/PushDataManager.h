#pragma once

#include "platform/ProcessState.h"
#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Counts what the player does during this run, for the conditions of promotional pushes.
class PushDataManager {
public:
    static constexpr const char* GAMES = "games";
    static constexpr const char* SOLO_GAMES = "soloGame";
    static constexpr const char* MULTI_GAMES = "multiGame";
    static constexpr const char* MULTI_GAMES_WIN = "multiGameWin";
    static constexpr const char* MULTI_GAMES_LOSE = "multiGameLose";
    static constexpr const char* MULTI_GAMES_CONSECUTIVE_WIN = "multiGameConsecutiveWin";
    static constexpr const char* MULTI_GAMES_CONSECUTIVE_LOSE = "multiGameConsecutiveLose";
    static constexpr const char* SOLO_GAMES_CONSECUTIVE_WIN = "soloGameConsecutiveWin";
    static constexpr const char* SOLO_GAMES_CONSECUTIVE_LOSE = "soloGameConsecutiveLose";
    static constexpr const char* PREV_SCREEN = "prevScreen";
    static constexpr const char* BOUGHT_SOMETHING = "boughtSomething";

    /// Nothing is counted until this is on; nothing turns it off.
    static inline bool active = false;
    /// Turns it on for a player who is far enough to be offered things.
    static void activateAt(int currentBoss);

    static PushDataManager& getInstance();
    PushDataManager(const PushDataManager&) = delete;

    void setValue(std::string_view key, Value value);
    void incrementeValue(std::string_view key, int amount = 1);
    /// 0 for a key that holds nothing.
    Value getInfo(std::string_view key) const;
    /// Clears the counts of games, but not the runs of boss duels.
    void reset();

    /// The screen that last reported itself ready.
    std::string currentScreen;

private:
    friend class platform::ProcessWide<PushDataManager>;
    PushDataManager() = default;

    Value _values = Value::record();
};

} // namespace game
