#pragma once

#include "platform/data/Value.h"
#include "plugins/application/model/vo/Push.h"

namespace game {

class MyUserVo;

/// The tests of pushes against the player's record, the counters of the run and the clock.
class PushRules {
public:
    /// `data` is what the request for a push carried, empty when nothing.
    PushRules(const MyUserVo& player, std::string data) : _player(player), _data(std::move(data)) {}

    /// What a condition observes; none when it observes nothing. `scenario` is null among existence conditions.
    std::optional<Value> observe(const PushCondition& condition, const PushAppScenario* scenario) const;
    bool holds(const PushCondition& condition, const PushAppScenario* scenario = nullptr) const;
    bool holdsAll(const PushAppScenario& scenario) const;

    /// Brings the push's stored windows up to date in `records` and says whether it may be shown at all.
    bool passes(const Push& push, Value& records, std::int64_t nowSeconds) const;

    static bool compare(const Value& observed, std::string_view op, const std::string& value);

private:
    const MyUserVo& _player;
    std::string _data;
};

} // namespace game
