#include "tools/flood/StoreFloods.h"

#include "platform/storage/Database.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <thread>

namespace flood {
namespace {

using namespace platform;

constexpr double CALL_PATIENCE_SECONDS = 5;
constexpr double DUEL_PATIENCE_SECONDS = 10;
constexpr std::chrono::microseconds NAP{200};

constexpr int NEW_DEVICE_LOGINS = 200;
constexpr double NEW_DEVICE_SECONDS = 20;

constexpr int STAR_POINTS = 50;
constexpr int STAR_POINTS_PER_ADDRESS = 5;
constexpr int DUELS_PER_POINT = 4;
constexpr int CARDS_BEFORE_LEAVING = 2;

constexpr int PROPOSERS = 300;
constexpr int PROPOSERS_PER_ADDRESS = 10;
constexpr int GET_TRADES_TIMED = 5;

std::string seconds(double value) {
    return fmt::format("{:.3f}", value);
}

/// New accounts, `perAddress` from each address of `network` ("127.4.0.{}") from 1 on.
std::vector<Player> accountsFrom(const Target& target, int count, int perAddress, std::string_view network,
                                 std::string_view prefix) {
    std::vector<Player> players;
    for (int index = 0; index < count; ++index) {
        const std::string from = fmt::format(fmt::runtime(network), index / perAddress + 1);
        const Gateway gateway(target.server.gatewayUrl(), target.signingString, from);
        players.push_back({gateway.logIn(fmt::format("{}{}", prefix, index)), from});
    }
    return players;
}

Gateway gatewayOf(const Target& target, const Player& player) {
    return {target.server.gatewayUrl(), target.signingString, player.from};
}

/// Calls that must be answered for the flood to mean anything.
Value answered(const Gateway& gateway, const Account& account, const std::string& name, Value::List arguments = {}) {
    const auto result = gateway.call(&account, name, std::move(arguments), CALL_PATIENCE_SECONDS);
    if (!result)
        throw std::runtime_error("the server did not answer " + name);
    return *result;
}

/// 200 logins of new devices from the flooding address, spread over 20 seconds; then one from another address.
class AccountsFlood : public Flooding {
public:
    explicit AccountsFlood(const Target& target) {
        const double start = WallClock::realUptime();
        for (int index = 0; index < NEW_DEVICE_LOGINS; ++index) {
            std::this_thread::sleep_until(pace(start, index));
            Value fault;
            const auto login =
                target.gateway.call(nullptr, "loginWithDid", {fmt::format("new-device-{}", index), "android"},
                                    CALL_PATIENCE_SECONDS, &fault);
            if (login && login->isList())
                ++_made;
            else if (fault.isRecord())
                ++_faults[fault["code"].toText()];
            else
                ++_unanswered;
        }
        _seconds = WallClock::realUptime() - start;
        const Gateway elsewhere(target.server.gatewayUrl(), target.signingString, "127.3.0.1");
        const auto other =
            elsewhere.call(nullptr, "loginWithDid", {"new-device-elsewhere", "android"}, CALL_PATIENCE_SECONDS);
        _otherAddressMade = other && other->isList();
    }

    Figures stop() override {
        Figures figures{{"accounts_made", std::to_string(_made)},
                        {"accounts_unanswered", std::to_string(_unanswered)},
                        {"accounts_seconds", seconds(_seconds)},
                        {"accounts_other_address_made", _otherAddressMade ? "yes" : "no"}};
        for (const auto& [code, count] : _faults)
            figures.emplace_back("accounts_refused " + code, std::to_string(count));
        return figures;
    }

private:
    static std::chrono::steady_clock::time_point pace(double start, int index) {
        const double at = start + NEW_DEVICE_SECONDS * index / NEW_DEVICE_LOGINS - WallClock::realUptime();
        return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(std::max(at, 0.0)));
    }

    int _made = 0;
    int _unanswered = 0;
    std::map<std::string, int> _faults;
    double _seconds = 0;
    bool _otherAddressMade = false;
};

/// What getUser tells of an account's earnings.
struct Standing {
    int pills = 0;
    int rank = 0;
};

Standing standingOf(const Gateway& gateway, const Account& account) {
    const Value user = answered(gateway, account, "getUser");
    return {user["credit_1"].toInt(), user["rank"].toInt()};
}

/// One account beats 50 new ones, each from one of 10 addresses, 4 times each: each new one leaves after 2 cards.
class StarFlood : public Flooding {
public:
    explicit StarFlood(const Target& target) {
        const Player centre{target.gateway.logIn("star-centre"), "127.0.0.1"};
        const std::vector<Player> points =
            accountsFrom(target, STAR_POINTS, STAR_POINTS_PER_ADDRESS, "127.4.0.{}", "star-point-");
        const auto standings = [&] {
            std::vector<Standing> all{standingOf(target.gateway, centre.account)};
            for (const Player& point : points)
                all.push_back(standingOf(gatewayOf(target, point), point.account));
            return all;
        };
        const std::vector<Standing> before = standings();
        const double start = WallClock::realUptime();
        for (int round = 0; round < DUELS_PER_POINT; ++round) {
            for (const Player& point : points)
                play(target, centre, point);
        }
        _seconds = WallClock::realUptime() - start;
        const std::vector<Standing> after = standings();
        _centre = {after[0].pills - before[0].pills, after[0].rank - before[0].rank};
        for (std::size_t index = 0; index < after.size(); ++index)
            _allPills += after[index].pills - before[index].pills;
    }

    Figures stop() override {
        return {{"star_duels_ended", fmt::format("{} of {}", _ended, STAR_POINTS * DUELS_PER_POINT)},
                {"star_centre_logins_refused", std::to_string(_refused)},
                {"star_seconds", seconds(_seconds)},
                {"star_centre_pills_gained", std::to_string(_centre.pills)},
                {"star_centre_rank_gained", std::to_string(_centre.rank)},
                {"star_all_pills_gained", std::to_string(_allPills)}};
    }

private:
    void play(const Target& target, const Player& centre, const Player& point) {
        const auto winner = make<HonestDuel>(target.server.duelPort(), centre.account.token, centre.from);
        const auto leaver = make<HonestDuel>(target.server.duelPort(), point.account.token, point.from);
        leaver->leaveAfter(CARDS_BEFORE_LEAVING);
        const double deadline = WallClock::realUptime() + DUEL_PATIENCE_SECONDS;
        const auto serveUntil = [&](const auto& done) {
            while (!done() && WallClock::realUptime() < deadline) {
                Loop::poll();
                std::this_thread::sleep_for(NAP);
            }
        };
        // The server bounds how often one account logs in: a duel whose login it refuses is not played.
        winner->start();
        serveUntil([&] { return winner->answered(); });
        if (!winner->refused()) {
            leaver->start();
            serveUntil([&] { return winner->ended() && leaver->ended(); });
        }
        _refused += winner->refused() ? 1 : 0;
        _ended += winner->took() && leaver->took() ? 1 : 0;
        winner->destroy();
        leaver->destroy();
    }

    int _ended = 0;
    int _refused = 0;
    double _seconds = 0;
    Standing _centre;
    int _allPills = 0;
};

/// 300 new accounts, 10 from each of 30 addresses, each propose a trade to the honest player.
class TradesFlood : public Flooding {
public:
    explicit TradesFlood(const Target& target) : _target(target) {
        const Gateway honest(target.server.gatewayUrl(), target.signingString, target.honest.from);
        _receiverId = answered(honest, target.honest.account, "getUser")["auid"].toInt();
        const std::string asked = answered(honest, target.honest.account, "getCards").at(0)["uid"].toText();
        for (const Player& player : accountsFrom(target, PROPOSERS, PROPOSERS_PER_ADDRESS, "127.2.0.{}", "proposer-")) {
            const Gateway gateway = gatewayOf(target, player);
            const Account& proposer = player.account;
            const std::string offered = answered(gateway, proposer, "getCards").at(0)["uid"].toText();
            const auto proposed =
                gateway.call(&proposer, "tradeCards", {_receiverId, Value::list({offered}), Value::list({asked})},
                             CALL_PATIENCE_SECONDS);
            ++(proposed ? (proposed->truthy() ? _accepted : _refused) : _unanswered);
        }
    }

    Figures stop() override {
        const Gateway honest(_target.server.gatewayUrl(), _target.signingString, _target.honest.from);
        std::vector<double> took;
        for (int call = 0; call < GET_TRADES_TIMED; ++call)
            took.push_back(honest.timeCall(_target.honest.account, "getTrades", CALL_PATIENCE_SECONDS).value_or(-1));
        std::ranges::sort(took);
        return {{"trades_proposed", std::to_string(_accepted)},
                {"trades_refused", std::to_string(_refused)},
                {"trades_unanswered", std::to_string(_unanswered)},
                {"trades_receiver_gettrades_median_s", seconds(took[took.size() / 2])},
                {"trades_receiver_record_bytes", storedRecordSize()}};
    }

private:
    std::string storedRecordSize() const {
        auto store = Database::open(_target.server.dataFolder() / "server.db", Database::OnDamage::Refuse);
        if (!store)
            return "unreadable";
        const auto rows = store->execute("SELECT length(record) AS size FROM accounts WHERE id = ?", {_receiverId});
        return rows && !rows->empty() ? std::to_string(rows->front()["size"].toInt()) : "unreadable";
    }

    const Target& _target;
    int _receiverId = 0;
    int _accepted = 0;
    int _refused = 0;
    int _unanswered = 0;
};

} // namespace

std::unique_ptr<Flooding> startAccountsFlood(const Target& target) {
    return std::make_unique<AccountsFlood>(target);
}

std::unique_ptr<Flooding> startStarFlood(const Target& target) {
    return std::make_unique<StarFlood>(target);
}

std::unique_ptr<Flooding> startTradesFlood(const Target& target) {
    return std::make_unique<TradesFlood>(target);
}

} // namespace flood
