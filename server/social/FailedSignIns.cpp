#include "server/social/FailedSignIns.h"

#include "platform/time/WallClock.h"

#include <algorithm>

namespace server {

using platform::WallClock;

FailedSignIns::Allowance& FailedSignIns::allowanceOf(const std::string& address) {
    const double now = WallClock::uptime();
    const auto [found, made] = _addresses.try_emplace(address, Allowance{TRIES_AT_ONCE, now});
    Allowance& allowance = found->second;
    const double earned = (now - std::exchange(allowance.countedAt, now)) / SECONDS_PER_TRY;
    allowance.tries = std::min(TRIES_AT_ONCE, allowance.tries + earned);
    return allowance;
}

void FailedSignIns::forgetTheRefilled() {
    const double now = WallClock::uptime();
    std::erase_if(_addresses, [now](const auto& entry) {
        return entry.second.tries + (now - entry.second.countedAt) / SECONDS_PER_TRY >= TRIES_AT_ONCE;
    });
}

bool FailedSignIns::mayTry(const std::string& address) {
    if (!_addresses.contains(address))
        return true;
    const bool left = allowanceOf(address).tries >= 1;
    // An address that owes nothing needs no entry.
    if (allowanceOf(address).tries >= TRIES_AT_ONCE)
        _addresses.erase(address);
    return left;
}

void FailedSignIns::failed(const std::string& address) {
    if (_addresses.size() >= ADDRESSES_KEPT)
        forgetTheRefilled();
    Allowance& allowance = allowanceOf(address);
    allowance.tries = std::max(0.0, allowance.tries - 1);
}

} // namespace server
