/*
 * Keeps a refillable allowance of tries per key, in one table for holders of addresses and one for
 * members. An entry holds a fractional number of tries and the time it was last counted; the
 * refill is worked out when the entry is next touched, so no timer is needed. A key without an
 * entry has its full allowance, which is why full entries can be dropped freely.
 */
#include "server/social/FailedSignIns.h"

#include "platform/time/WallClock.h"
#include "server/Holder.h"

#include <algorithm>

namespace server {

using platform::WallClock;

FailedSignIns::Allowances::Allowance& FailedSignIns::Allowances::allowanceOf(const std::string& key) {
    const double now = WallClock::uptime();
    // Room is made before the insertion, since a new entry starts full and would itself be the
    // first to go.
    if (!_owed.contains(key) && _owed.size() >= KEPT)
        makeRoom();
    const auto [found, made] = _owed.try_emplace(key, Allowance{TRIES_AT_ONCE, now});
    Allowance& allowance = found->second;
    // Two tries counted 7.5 seconds ago become 2 + 7.5 / 5 = 3.5. Stamping `now` in the same step
    // keeps the same seconds from being credited twice.
    const double earned = (now - std::exchange(allowance.countedAt, now)) / SECONDS_PER_TRY;
    allowance.tries = std::min(TRIES_AT_ONCE, allowance.tries + earned);
    return allowance;
}

void FailedSignIns::Allowances::makeRoom() {
    const double now = WallClock::uptime();
    const auto triesNow = [now](const auto& entry) {
        return entry.second.tries + (now - entry.second.countedAt) / SECONDS_PER_TRY;
    };
    std::erase_if(_owed, [&](const auto& entry) { return triesNow(entry) >= TRIES_AT_ONCE; });
    if (_owed.size() >= KEPT)
        _owed.erase(std::ranges::max_element(_owed, {}, triesNow));
}

bool FailedSignIns::Allowances::has(const std::string& key) {
    if (!_owed.contains(key))
        return true;
    // A fraction is not enough: 0.9 of a try still refuses. The answer is taken before the entry
    // may be erased below.
    const bool left = allowanceOf(key).tries >= 1;
    // A key that owes nothing needs no entry.
    if (allowanceOf(key).tries >= TRIES_AT_ONCE)
        _owed.erase(key);
    return left;
}

void FailedSignIns::Allowances::spend(const std::string& key) {
    Allowance& allowance = allowanceOf(key);
    // Stopping at 0 means that failures build up no debt, so the next try is at most
    // `SECONDS_PER_TRY` away.
    allowance.tries = std::max(0.0, allowance.tries - 1);
}

void FailedSignIns::Allowances::giveBack(const std::string& key) {
    if (_owed.contains(key)) {
        Allowance& allowance = allowanceOf(key);
        allowance.tries = std::min(TRIES_AT_ONCE, allowance.tries + 1);
    }
}

bool FailedSignIns::mayTry(const std::string& address) {
    return _holders.has(holderOf(address));
}

void FailedSignIns::failed(const std::string& address) {
    _holders.spend(holderOf(address));
}

bool FailedSignIns::takeMemberTry(const std::string& nid) {
    if (!_members.has(nid))
        return false;
    _members.spend(nid);
    return true;
}

void FailedSignIns::giveBackMemberTry(const std::string& nid) {
    _members.giveBack(nid);
}

} // namespace server
