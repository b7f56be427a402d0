/*
 * Decides whether a push may be shown, by testing conditions against the player, the counters of
 * the run and the clock. The method passes settles the push itself, and holdsAll settles one
 * scenario; both go through holds, which reads a value with observe and tests it with compare. A
 * condition that observes nothing fails. The player is held by reference and must outlive the
 * rules.
 */
#include "plugins/application/commands/push/PushRules.h"

#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

// Condition types read from PushDataManager under their own names. A new counter must be added
// here, or observe gives none and its conditions fail.
constexpr const char* COUNTERS[] = {
    PushDataManager::GAMES,
    PushDataManager::SOLO_GAMES,
    PushDataManager::MULTI_GAMES,
    PushDataManager::MULTI_GAMES_WIN,
    PushDataManager::MULTI_GAMES_LOSE,
    PushDataManager::MULTI_GAMES_CONSECUTIVE_WIN,
    PushDataManager::MULTI_GAMES_CONSECUTIVE_LOSE,
    PushDataManager::SOLO_GAMES_CONSECUTIVE_WIN,
    PushDataManager::SOLO_GAMES_CONSECUTIVE_LOSE,
    PushDataManager::BOUGHT_SOMETHING,
    PushDataManager::PREV_SCREEN,
};

// Takes the whole text or nothing: "12" gives 12, while "12a" and an empty text give none.
std::optional<double> numberOf(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

template <class Order>
bool ordered(const Value& observed, const std::string& value, Order order) {
    // Numbers are ordered as numbers, so 9 comes before 10; anything else is ordered as text,
    // where "9" comes after "10". A number set against text that is not one fails in either
    // direction.
    if (!observed.isNumber())
        return order(observed.toText().compare(value), 0);
    const std::optional<double> number = numberOf(value);
    return number && order(observed.toNumber(), *number);
}

} // namespace

std::optional<Value> PushRules::observe(const PushCondition& condition, const PushAppScenario* scenario) const {
    const std::string& type = condition.type;
    if (type == "boss")
        return Value(_player.currentBoss);
    if (type == "map")
        return Value(_player.map);
    if (type == "rank")
        return Value(_player.rank / 10);
    if (type == "keys")
        return Value(_player.keys);
    if (std::ranges::find(COUNTERS, type) != std::end(COUNTERS))
        return PushDataManager::getInstance().getInfo(type);
    // A push's own conditions come without a scenario, hence without a screen to count, and so
    // screenViews gives none there.
    if (type == "screenViews" && scenario)
        return PushDataManager::getInstance().getInfo(scenario->screen);
    if (type == "data" && !_data.empty())
        return Value(_data);
    return std::nullopt;
}

bool PushRules::compare(const Value& observed, std::string_view op, const std::string& value) {
    // Equality works on text, so an observed 5 does not equal "05", although both "<=" and ">="
    // hold for that pair. An unknown operator fails.
    if (op == "==")
        return observed.toText() == value;
    if (op == "!=")
        return observed.toText() != value;
    if (op == "<")
        return ordered(observed, value, std::less<>());
    if (op == ">")
        return ordered(observed, value, std::greater<>());
    if (op == "<=")
        return ordered(observed, value, std::less_equal<>());
    if (op == ">=")
        return ordered(observed, value, std::greater_equal<>());
    return false;
}

bool PushRules::holds(const PushCondition& condition, const PushAppScenario* scenario) const {
    const std::optional<Value> observed = observe(condition, scenario);
    return observed && compare(*observed, condition.op, condition.value);
}

bool PushRules::holdsAll(const PushAppScenario& scenario) const {
    return std::ranges::all_of(scenario.conds, [&](const PushCondition& each) { return holds(each, &scenario); });
}

bool PushRules::passes(const Push& push, Value& records, std::int64_t nowSeconds) const {
    if (push.type == Push::FB && Config::accountType() == ModelParameters::ACCOUNT_FACEBOOK)
        return false;
    // Zero means no limit. With sessionViews at 2, the push gets through at 0 and 1 views and is
    // refused at 2.
    if (push.sessionViews != 0 &&
        PushDataManager::getInstance().getInfo(push.key() + "_views").toNumber() >= push.sessionViews)
        return false;
    // A reference into the caller's records: the changes below last only if the caller stores
    // them.
    Value& record = records.member(push.key());
    const auto inactiveEnd = static_cast<std::int64_t>(record["inactiveTime"].toNumber());
    if (inactiveEnd != 0) {
        if (nowSeconds < inactiveEnd)
            return false;
        record.set("inactiveTime", 0);
    }
    const auto activeEnd = static_cast<std::int64_t>(record["activeTime"].toNumber());
    // The stored times are moments, while push.inactiveTime is a length in seconds. With an active
    // window that ended at 1000 and a length of 600, a call at 1200 sets the rest to end at 1800,
    // counted from this call and not from 1000. At 1800 the branch above lifts the rest.
    if (activeEnd != 0 && nowSeconds >= activeEnd) {
        record.set("activeTime", 0);
        record.set("inactiveTime", static_cast<double>(nowSeconds + push.inactiveTime));
        return false;
    }
    return std::ranges::all_of(push.conds, [&](const PushCondition& each) { return holds(each); });
}

} // namespace game
