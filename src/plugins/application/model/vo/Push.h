#pragma once

#include "platform/data/Xml.h"
#include "plugins/application/Prelude.h"

namespace game {

/// One test of a push: what is observed, how it compares, and the text it is compared with.
struct PushCondition {
    std::string type;
    std::string op;
    std::string value;

    static std::vector<PushCondition> listOf(const Xml& parent);
};

/// A screen on which a push may appear, when all the conditions hold.
struct PushAppScenario {
    std::string screen;
    std::vector<PushCondition> conds;
};

/// A promotional push of "pushs.xml": an interstitial, the crate offer or the social sign-in offer.
class Push : public Object {
public:
    static constexpr const char* MOPUB = "moPub";
    static constexpr const char* PROMO = "promo";
    static constexpr const char* FB = "fb";

    explicit Push(const Xml& element);

    /// "90", "2-days", "3-hours" or "5-minuts" in seconds; a number that does not parse gives 0.
    static std::int32_t durationOf(std::string_view text);

    /// Names its stored record and its display counter: "promo_1".
    std::string key() const { return type + "_" + std::to_string(id); }
    bool hasScenarioWithScreen(std::string_view screen) const;

    std::string type;
    int id = 0;
    std::string name;
    std::int32_t activeTime = 0;
    std::int32_t inactiveTime = 0;
    int sessionViews = 0;
    int totalViews = 0;
    std::vector<PushCondition> conds;
    std::vector<PushAppScenario> appScenarios;
};

} // namespace game
