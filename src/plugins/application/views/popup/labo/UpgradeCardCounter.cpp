/*
 * Writes the countdown's title once and its time at each setTime. It keeps no clock of its own:
 * timeText only turns seconds into words.
 */
#include "plugins/application/views/popup/labo/UpgradeCardCounter.h"

#include "fw/tools/text/GetTrad.h"

namespace game {

UpgradeCardCounter::UpgradeCardCounter(Ref<Node> container) : BasicStUI(std::move(container)) {}

void UpgradeCardCounter::_buildUI() {
    setText("counterTitle", GetTrad::getString("EVOLVE_TIMER_EVOLVE"));
    setText("countTxt", "");
}

void UpgradeCardCounter::setTime(std::string text) {
    setText("countTxt", std::move(text));
}

std::string UpgradeCardCounter::timeText(std::int64_t seconds) {
    constexpr std::int64_t HOUR = 3600;
    constexpr std::int64_t MINUTE = 60;
    // A negative time counts as 0. Hours are not folded into days: 90000 seconds give 25 hours, 0
    // minutes and 0 seconds.
    const std::int64_t remaining = std::max<std::int64_t>(seconds, 0);
    return std::to_string(remaining / HOUR) + " " + GetTrad::getString("EVOLVE_COUNT_HOUR") + " " +
           std::to_string(remaining % HOUR / MINUTE) + " " + GetTrad::getString("EVOLVE_COUNT_MINUTE") + " " +
           std::to_string(remaining % MINUTE) + " " + GetTrad::getString("EVOLVE_COUNT_SECONDS");
}

} // namespace game
