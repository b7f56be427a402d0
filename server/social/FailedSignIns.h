// Failed sign-ins slow further tries from the same address: a few tries may fail at once, then one more is earned
// every few seconds. A refused try is answered at once, without its password being looked at.
#pragma once

#include <map>
#include <string>

namespace server {

class FailedSignIns {
public:
    static constexpr double TRIES_AT_ONCE = 5;
    static constexpr double SECONDS_PER_TRY = 5;
    /// Past this many addresses with tries owed, those that owe none any more are forgotten.
    static constexpr std::size_t ADDRESSES_KEPT = 4096;

    /// False while the address has no try left. Tries under way are not counted: the slow work that each costs is
    /// bounded per address anyway.
    bool mayTry(const std::string& address);
    /// Only failures spend the allowance.
    void failed(const std::string& address);

private:
    struct Allowance {
        double tries = TRIES_AT_ONCE;
        double countedAt = 0;
    };

    Allowance& allowanceOf(const std::string& address);
    void forgetTheRefilled();

    std::map<std::string, Allowance> _addresses;
};

} // namespace server
