/*
 * Reads one push definition from XML: its times, its view counts, its own conditions and its
 * scenarios by screen. Numbers and durations all pass through leadingInteger(), so absent or
 * malformed text becomes 0 instead of an error. Conditions are only collected here, as text, and
 * not evaluated.
 */
#include "plugins/application/model/vo/Push.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

/// The whole number that opens the text, after any spaces, whatever follows it; 0 when there is none.
std::int64_t leadingInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // from_chars leaves this 0 untouched when no digits open the text or the number overflows;
    // "12abc" gives 12.
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int integerAttribute(const Xml& element, std::string_view name) {
    return static_cast<int>(leadingInteger(element.attribute(name)));
}

// Units match only as spelled here; any other word counts as seconds.
std::int64_t unitOf(std::string_view word) {
    constexpr std::pair<std::string_view, std::int64_t> UNITS[] = {{"days", 86400}, {"hours", 3600}, {"minuts", 60}};
    for (const auto& [unit, seconds] : UNITS)
        if (word == unit)
            return seconds;
    return 1;
}

} // namespace

std::vector<PushCondition> PushCondition::listOf(const Xml& parent) {
    std::vector<PushCondition> conditions;
    for (const Xml& cond : parent.children("cond"))
        conditions.push_back({cond.attribute("type"), cond.child("op").text(), cond.child("value").text()});
    return conditions;
}

Push::Push(const Xml& element)
    : type(element.attribute("type")), id(integerAttribute(element, "id")), name(element.attribute("name")),
      activeTime(durationOf(element.attribute("activeTime"))),
      inactiveTime(durationOf(element.attribute("inactiveTime"))),
      sessionViews(integerAttribute(element, "sessionViews")), totalViews(integerAttribute(element, "totalViews")) {
    if (const Xml existence = element.child("conds"))
        conds = PushCondition::listOf(existence);
    for (const Xml& scenario : element.children("scenario"))
        appScenarios.push_back({scenario.attribute("screen"), PushCondition::listOf(scenario)});
}

std::int32_t Push::durationOf(std::string_view text) {
    const std::size_t dash = text.find('-');
    // "2-hours" gives 2 * 3600 = 7200, and "90" without a dash gives 90 seconds. A leading minus
    // is taken for the dash, so "-5" gives 0.
    const std::int64_t number = leadingInteger(text.substr(0, dash));
    // The product is formed in 64 bits and narrowed at the end; 24855 is the largest number of
    // whole days that fits.
    const std::int64_t seconds = dash == std::string_view::npos ? number : number * unitOf(text.substr(dash + 1));
    return static_cast<std::int32_t>(seconds);
}

bool Push::hasScenarioWithScreen(std::string_view screen) const {
    return std::ranges::any_of(appScenarios, [screen](const PushAppScenario& each) { return each.screen == screen; });
}

} // namespace game
