#include "tools/flood/Kinds.h"

#include "tools/flood/Flooders.h"
#include "tools/flood/StoreFloods.h"

#include "rules/DuelMessages.h"

#include <fmt/format.h>

#include <algorithm>

namespace flood {
namespace {

/// Below what the server allows one address in a day.
constexpr int ACCOUNTS_PER_ADDRESS = 5;

std::string accountAddress(int index) {
    const int address = index / ACCOUNTS_PER_ADDRESS + 1;
    return fmt::format("127.1.{}.{}", address / 250, address % 250 + 1);
}

/// More links than the server holds of everybody at once.
constexpr int DUEL_LINKS = 600;
constexpr int CHALLENGERS = 200;
constexpr int CHALLENGERS_PER_ADDRESS = 4;
/// Enough rounds of the messages for one write to fill what the kernel will take.
constexpr int ROUNDS_PER_BURST = 4096;
constexpr int BOSS = 1;

std::vector<std::string> tokensOf(const std::vector<Account>& accounts) {
    std::vector<std::string> tokens;
    for (const Account& account : accounts)
        tokens.push_back(account.token);
    return tokens;
}

/// Duel clients, each logged in with an account of its own.
class DuelFlood : public Flooding {
public:
    DuelFlood(const Target& target, Flooders::Plan plan) {
        _flooders.emplace(target.server.duelPort(), std::move(plan), target.seconds);
    }

    Figures stop() override {
        const Flooders::Figures figures = _flooders->stop();
        return {{"flood_mb_written", fmt::format("{:.1f}", static_cast<double>(figures.bytesWritten) / (1 << 20))},
                {"flooders_dropped", std::to_string(figures.dropped)},
                {"flooders_held", std::to_string(figures.held)}};
    }

private:
    std::optional<Flooders> _flooders;
};

/// They ask for a room and leave it, over and over, and never read.
struct RoomFlood : DuelFlood {
    explicit RoomFlood(const Target& target)
        : DuelFlood(target, {.tokens = tokensOf(freshAccounts(target, target.clients, "flood-")),
                             .burst = repeated({rules::encodeMessage(rules::GetCurrentRoomMessage{BOSS}),
                                                rules::encodeMessage(rules::LeaveRoomMessage{})},
                                               ROUNDS_PER_BURST)}) {}
};

/// All from the flooding address, they hold their links and answer every ping, as games left open would.
struct DuelLinkFlood : DuelFlood {
    explicit DuelLinkFlood(const Target& target)
        : DuelFlood(target, {.tokens = tokensOf(freshAccounts(target, DUEL_LINKS, "link-")), .answersPings = true}) {}
};

/// From many addresses, a few links each, they ask the first honest duellist for a duel over and over, and never read.
struct ChallengeFlood : DuelFlood {
    explicit ChallengeFlood(const Target& target) : DuelFlood(target, plan(target)) {}

    static Flooders::Plan plan(const Target& target) {
        Flooders::Plan plan{
            .tokens = tokensOf(freshAccounts(target, CHALLENGERS, "challenger-")),
            .burst = repeated({rules::encodeMessage(rules::AskGameMessage{target.firstDuellist.account.id, 0})},
                              ROUNDS_PER_BURST)};
        for (int link = 0; link < CHALLENGERS; ++link)
            plan.from.push_back(fmt::format("127.0.2.{}", link / CHALLENGERS_PER_ADDRESS + 1));
        return plan;
    }
};

template <typename Flood>
std::unique_ptr<Flooding> start(const Target& target) {
    return std::make_unique<Flood>(target);
}

} // namespace

std::vector<Account> freshAccounts(const Target& target, int count, std::string_view prefix) {
    std::vector<Account> accounts;
    for (int index = 0; index < count; ++index) {
        const Gateway gateway(target.server.gatewayUrl(), target.signingString, accountAddress(index));
        accounts.push_back(gateway.logIn(fmt::format("{}{}", prefix, index)));
    }
    return accounts;
}

const std::vector<Kind>& floodKinds() {
    static const std::vector<Kind> kinds{
        {"rooms", "logged-in duel clients ask for a room and leave it, reading nothing", &start<RoomFlood>},
        {"duellinks", "600 duel links from one address hold on, logged in, answering pings", &start<DuelLinkFlood>},
        {"challenges", "200 duel links, 4 an address from 50, ask an honest duellist for a duel, reading nothing",
         &start<ChallengeFlood>},
        {"accounts", "200 logins of new devices from one address in 20 s, then one from another address",
         &startAccountsFlood},
        {"star", "one account beats 50 new ones from 10 addresses 4 times each, each leaving after 2 cards",
         &startStarFlood},
        {"trades", "300 new accounts from 30 addresses each propose a trade to the honest player", &startTradesFlood},
    };
    return kinds;
}

const Kind* findFloodKind(std::string_view name) {
    const auto& kinds = floodKinds();
    const auto found = std::ranges::find(kinds, name, &Kind::name);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace flood
