#include "tools/flood/Kinds.h"

#include "tools/flood/Flooders.h"
#include "tools/flood/StoreFloods.h"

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

/// Logged-in duel clients that ask for a room and leave it, over and over, and never read.
class RoomFlood : public Flooding {
public:
    explicit RoomFlood(const Target& target) {
        std::vector<std::string> tokens;
        for (const Account& account : freshAccounts(target, target.clients, "flood-"))
            tokens.push_back(account.token);
        _flooders.emplace(target.server.duelPort(), std::move(tokens), target.seconds);
    }

    Figures stop() override {
        const Flooders::Figures figures = _flooders->stop();
        return {{"flood_mb_written", fmt::format("{:.1f}", static_cast<double>(figures.bytesWritten) / (1 << 20))},
                {"flooders_dropped", std::to_string(figures.dropped)}};
    }

private:
    std::optional<Flooders> _flooders;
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
