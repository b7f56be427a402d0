/*
 * Sets up notifications after a login, in a chain that starts in execute and goes on once a push
 * token arrives. onToken passes the token and language to the server, then checkFirstRun looks in
 * the encrypted store for the time of the first token. If there is none, it saves the time, tracks
 * two events and plans the welcome series; otherwise it may schedule a badge. The foreground
 * listeners are separate from this chain and are added once per run.
 */
#include "plugins/application/commands/crm/InitCRMCommand.h"

#include "fw/Consts.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/GetTrad.h"
#include "notification/PushNotification.h"
#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/time/Date.h"
#include "platform/time/WallClock.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Datas.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"
#include "utils/manager/notification/StaticUTM.h"

namespace game {
namespace {

using notification::PushNotification;
using notification::PushNotificationEvent;
using utils::PushNotificationCRMManager;
using utils::StaticUTM;

constexpr const char* FIRST_TOKEN_KEY = "registerWP";
constexpr std::int64_t DAY_MS = 86'400'000;
constexpr int DAYS_BEFORE_BADGE = 9;
constexpr int BADGE_DAYS_AHEAD = 3;
constexpr int EVENT_TOKEN = 130000;
constexpr int EVENT_NEW_PLAYER = 20000;

/// The foreground flag follows the application from the first login of the run on.
bool followsForeground = false;
// The comma expression exists to run keep while statics are initialized; the constant itself
// carries no information.
const bool kept = (platform::ProcessState::keep(followsForeground), true);

} // namespace

const std::array<InitCRMCommand::WelcomeRow, 4> InitCRMCommand::WELCOME{{
    {"CRM_NOTIF_TEAMWAITING", 1, 13, PushNotificationCRMManager::WP_CODE_1, StaticUTM::CRM_NOTIF_TEAMWAITING},
    {"CRM_NOTIF_DIRTYTRICKS", 4, 18, PushNotificationCRMManager::WP_CODE_3, StaticUTM::CRM_NOTIF_DIRTYTRICKS},
    {"CRM_NOTIF_SAVEUNIVERSITY", 5, 20, PushNotificationCRMManager::WP_CODE_4, StaticUTM::CRM_NOTIF_SAVEUNIVERSITY},
    {"CRM_NOTIF_RATSREADY", 7, 18, PushNotificationCRMManager::WP_CODE_5, StaticUTM::CRM_NOTIF_RATSREADY},
}};

// At 15:30, one day and hour 13 give 21.5 hours, so 77,400 seconds when no clock change falls
// between. A moment already past, possible with zero days, gives a negative delay.
int InitCRMCommand::delayUntil(std::int64_t nowMs, int days, int hour) {
    Date moment = Date::local(nowMs);
    moment.day += days;
    moment.hour = hour;
    moment.minute = moment.second = moment.millisecond = 0;
    return static_cast<int>((moment.localTimeMs() - nowMs) / 1000);
}

std::string InitCRMCommand::localeOf(std::string language) {
    // Only the first dash changes, so "zh-Hant-TW" gives "zh_Hant-TW"; a plain "fr" is returned as
    // it is.
    if (const std::size_t dash = language.find('-'); dash != std::string::npos)
        language[dash] = '_';
    return language;
}

void InitCRMCommand::execute() {
    PushNotification& notifications = PushNotification::getInstance();
    notifications.initialize(GetTrad::getString("APPLICATION_NAME"), false);
    // Added before registering, so that a token delivered at once is not missed.
    notifications.addEventListenerOnce(PushNotificationEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT,
                                       callback(&InitCRMCommand::onToken));
    notifications.registerForPushNotification(Datas::PUSH_SENDER_ID);
    // The exchange returns the old value while setting the flag, so a second login in the same run
    // adds no second pair of listeners. On a desktop the flag is not touched.
    if (!SystemProperties::isDesktopDevice() && !std::exchange(followsForeground, true)) {
        SystemProperties::addOnStartListener(callback(&InitCRMCommand::onAppStart));
        SystemProperties::addOnStopListener(callback(&InitCRMCommand::onAppStop));
    }
}

void InitCRMCommand::onAppStart(const std::vector<std::string>&) {
    PushNotification::getInstance().setIsAppInForeground(true);
}

void InitCRMCommand::onAppStop() {
    PushNotification::getInstance().setIsAppInForeground(false);
}

void InitCRMCommand::onToken(const PushNotificationEvent& event) {
    const std::string token = event.token.value_or("");
    // Neither call is given a callback, so the first-run check does not depend on their answers.
    call("setNotificationToken", {}, {}, {token});
    call("setLocale", {}, {}, {localeOf(Device::current().capabilities().languages.front())});
    checkFirstRun();
}

void InitCRMCommand::checkFirstRun() {
    EncryptedStorage& store = EncryptedStorage::getInstance();
    const std::int64_t now = WallClock::nowMs();
    if (store.dataExist(FIRST_TOKEN_KEY)) {
        const auto since = now - static_cast<std::int64_t>(store.getData(FIRST_TOKEN_KEY).toNumber());
        // The division drops the part day: 8 days and 23 hours count as 8 and plan nothing. From 9
        // full days on, a login at 15:40 plans the badge for 15:00 three days later, 256,800
        // seconds ahead without a clock change.
        if (since / DAY_MS >= DAYS_BEFORE_BADGE)
            PushNotification::getInstance().setBadgeNb(1, delayUntil(now, BADGE_DAYS_AHEAD, Date::local(now).hour));
        return;
    }
    // Written before the series is planned, so the next login takes the branch above and does not
    // plan it twice. A double holds a millisecond time of this size exactly.
    store.addData(FIRST_TOKEN_KEY, static_cast<double>(now));
    TrackerManager& tracker = TrackerManager::getInstance();
    const Ref<MyUserVo>& player = inject<MyUserModel>().myUser;
    tracker.trackInsightsEID(EVENT_TOKEN, Value::record({{"toekn", player ? player->nid : std::string()}}));
    tracker.trackInsightsEID(EVENT_NEW_PLAYER, InsightsSourceDatasBuilder::build(Consts::TRAFFIC_SOURCE));
    planWelcome();
}

void InitCRMCommand::planWelcome() {
    // Read once, so all the delays count from the same instant. For a token at 10:00, the row of
    // day 4 at 18 waits 104 hours, or 374,400 seconds.
    const std::int64_t now = WallClock::nowMs();
    const std::string title = GetTrad::getString("APPLICATION_NAME");
    for (const WelcomeRow& row : WELCOME)
        PushNotification::getInstance().sendLocalNotification(title, GetTrad::getString(row.text),
                                                              delayUntil(now, row.day, row.hour), row.utm,
                                                              PushNotification::RECURRENCE_NONE, row.id);
}

} // namespace game
