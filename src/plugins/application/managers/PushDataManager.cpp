/*
 * Keeps named values in one process-wide record, which takes writes through `setValue` only while
 * `active` is on and reads falsy entries as 0.
 */
#include "plugins/application/managers/PushDataManager.h"

#include "platform/ProcessState.h"

namespace game {

void PushDataManager::activateAt(int currentBoss) {
    constexpr int FIRST_BOSS_WITH_PUSHES = 6;
    // The flag latches: boss 6 turns it on, and a later call with 5 leaves it on.
    active = active || currentBoss >= FIRST_BOSS_WITH_PUSHES;
}

PushDataManager& PushDataManager::getInstance() {
    static platform::ProcessWide<PushDataManager> instance;
    return *instance;
}

void PushDataManager::setValue(std::string_view key, Value value) {
    if (active)
        _values.set(key, std::move(value));
}

void PushDataManager::incrementeValue(std::string_view key, int amount) {
    setValue(key, getInfo(key).toInt() + amount);
}

Value PushDataManager::getInfo(std::string_view key) const {
    return _values[key].truthy() ? _values[key] : Value(0);
}

void PushDataManager::reset() {
    // Writes to the record directly, so the counts are cleared even while `active` is off.
    for (const char* key : {SOLO_GAMES, MULTI_GAMES, MULTI_GAMES_WIN, MULTI_GAMES_CONSECUTIVE_WIN,
                            MULTI_GAMES_CONSECUTIVE_LOSE, MULTI_GAMES_LOSE, GAMES})
        _values.set(key, 0);
}

namespace {

const bool kept = (platform::ProcessState::keep(PushDataManager::active), true);

} // namespace

} // namespace game
