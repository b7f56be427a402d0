// Failed sign-ins slow further tries, both from the same address and at the same member: a few tries may fail at once,
// then one more is earned every few seconds. A refused try is answered at once, without its password being looked at.
// A crowd of addresses guessing one member's password thus shares that member's few tries, while the member still
// signs in from where it did before.
#pragma once

#include <map>
#include <string>

namespace server {

class FailedSignIns {
public:
    static constexpr double TRIES_AT_ONCE = 5;
    static constexpr double SECONDS_PER_TRY = 5;
    /// Past this many holders or members with tries owed, those that owe none any more are forgotten, and then the
    /// one that owes least.
    static constexpr std::size_t KEPT = 4096;

    /// False while the address's holder (see `holderOf`) has no try left. Tries under way are not counted: the slow
    /// work that each costs is bounded per address anyway.
    bool mayTry(const std::string& address);
    /// Spends one of the address's tries.
    void failed(const std::string& address);

    /// For a try at the password of the member `nid` from an address that has not signed in as it: false while the
    /// member has no try left, and otherwise takes one at once, since a crowd may have many under way. A try that
    /// succeeds gives it back.
    bool takeMemberTry(const std::string& nid);
    void giveBackMemberTry(const std::string& nid);

private:
    /// Tries owed, by holder or by member.
    class Allowances {
    public:
        bool has(const std::string& key);
        void spend(const std::string& key);
        void giveBack(const std::string& key);

    private:
        struct Allowance {
            double tries = TRIES_AT_ONCE;
            double countedAt = 0;
        };

        Allowance& allowanceOf(const std::string& key);
        void makeRoom();

        std::map<std::string, Allowance> _owed;
    };

    Allowances _holders;
    Allowances _members;
};

} // namespace server
