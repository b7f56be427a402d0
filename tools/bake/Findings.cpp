/*
 * Collects errors and warnings under one mutex, in sets that drop repeats; attempt runs its step
 * before any lock is taken, so the step may report findings itself.
 */
#include "tools/bake/Findings.h"

namespace bake {

void Findings::error(const std::string& message) {
    const std::lock_guard lock(_mutex);
    _errors.insert(message);
}

void Findings::warn(const Place& place, const std::string& message) {
    const std::lock_guard lock(_mutex);
    _warnings.insert(place.toString() + ": " + message);
}

bool Findings::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& fault) {
        error(fault.what());
        return false;
    }
}

} // namespace bake
