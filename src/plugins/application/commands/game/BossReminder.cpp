/*
 * Plans a weekly local notification about a boss, first due ten days after a win. The text is
 * drawn at random from four, each with its own launch link. The notification's code is registered
 * under the next boss's key, which the next win looks up.
 */
#include "plugins/application/commands/game/BossReminder.h"

#include "fw/tools/text/GetTrad.h"
#include "notification/PushNotification.h"
#include "platform/time/Date.h"
#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"
#include "utils/manager/notification/StaticUTM.h"

#include <array>
#include <string>

namespace game {
namespace {

using notification::PushNotification;

constexpr int DAYS_AHEAD = 10;
constexpr const char* NAME_MARK = "Boss_Name";
/// Text k goes with launch link k.
constexpr std::array<const char*, 4> LINKS{StaticUTM::CRM_NOTIF_BOSS0, StaticUTM::CRM_NOTIF_BOSS1,
                                           StaticUTM::CRM_NOTIF_BOSS2, StaticUTM::CRM_NOTIF_BOSS3};

std::string keyOf(int boss) {
    return "boss" + std::to_string(boss);
}

std::string messageFor(int text, int boss) {
    std::string message = GetTrad::getString("CRM_NOTIF_BOSS" + std::to_string(text));
    // A text without the mark is sent as it stands.
    if (const std::size_t mark = message.find(NAME_MARK); mark != std::string::npos)
        message.replace(mark, std::string_view(NAME_MARK).size(),
                        GetTrad::getString("BOSS" + std::to_string(boss) + "_NAME", "story"));
    return message;
}

} // namespace

int BossReminder::delayFrom(std::int64_t nowMs) {
    Date moment = Date::local(nowMs);
    // Moving the calendar day keeps the local time of day, even if the clocks change in between.
    moment.day += DAYS_AHEAD;
    moment.millisecond = 0;
    // Whole seconds, rounded down: from 12:00:00.500 the target is 12:00:00.000 ten days on, which
    // gives 863999.
    return static_cast<int>((moment.localTimeMs() - nowMs) / 1000);
}

void BossReminder::plan(int beatenBoss) {
    PushNotificationCRMManager& registry = PushNotificationCRMManager::getInstance();
    // The earlier reminder stays planned; only its key goes.
    if (registry.getCodeEvent(keyOf(beatenBoss)) >= 0)
        registry.deleteCodeEvent(keyOf(beatenBoss));
    const int code = registry.getNextCodeEvent();
    // Draws 0 to 3, used for both the text and the link so that they stay paired.
    const int text = Random::shared().below(LINKS.size());
    PushNotification::getInstance().sendLocalNotification(
        GetTrad::getString("APPLICATION_NAME"), messageFor(text, beatenBoss), delayFrom(WallClock::nowMs()),
        LINKS[static_cast<std::size_t>(text)], PushNotification::RECURRENCE_WEEK, code);
    // After boss 3 the code is stored under "boss4", the key that a win over boss 4 looks for and
    // deletes.
    registry.addCodeEvent(code, keyOf(beatenBoss + 1));
}

} // namespace game
