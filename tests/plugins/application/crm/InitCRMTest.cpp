/*
 * Checks what a login does for notifications: it sends the token and the locale to the server,
 * plans a first week of messages once per account and, on iOS, later plans a badge. The calendar
 * arithmetic is tested on its own with plain values, while the login tests set the wall clock and
 * read the device's local plan. What was already planned is remembered in storage opened under an
 * account id, so the order of initialising the storage and logging in matters. The last test
 * covers the registry of event ids.
 */
#include "fw/tools/insights/InsightsStore.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "platform/device/Device.h"
#include "platform/device/Extension.h"
#include "platform/device/LocalNotifications.h"
#include "platform/time/Date.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/crm/InitCRMCommand.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/model/MyUserModel.h"
#include "tests/plugins/application/GameTest.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using utils::PushNotificationCRMManager;

// Builds times in the machine's own zone, so the expected hours hold wherever the tests run.
std::int64_t localMs(int year, int month, int day, int hour, int minute) {
    return Date{.year = year, .month = month, .day = day, .hour = hour, .minute = minute}.localTimeMs();
}

struct InitCRM : GameTest {
    InitCRM() {
        // Must come before any login, which notes the planned week in this storage.
        EncryptedStorage::getInstance().initialize("7");
        model<MyUserModel>().myUser = make<MyUserVo>();
        notifications = std::static_pointer_cast<LocalNotifications>(Extension::open(Extension::NOTIFICATIONS));
    }

    /// One login: the token comes, then the two calls go.
    void logIn() {
        raise(EventApplication::INIT_CRM);
        // Lets the token arrive; the two calls wait for it.
        Loop::settle();
        EXPECT_EQ(takeCall("setNotificationToken").arguments, Value::list({notifications->token()}));
        EXPECT_EQ(takeCall("setLocale").arguments, Value::list({"en_US"}));
    }

    std::vector<int> plannedIds() const {
        std::vector<int> ids;
        for (const LocalNotifications::Planned& planned : notifications->scheduled())
            ids.push_back(planned.id);
        return ids;
    }

    Ref<LocalNotifications> notifications;
};

// The days are calendar days, not spans of 24 hours: from 23:30 on 1 March, one day at 13:00 is 2
// March, just 13.5 hours later. The last two cases cross the end of a month and of a year.
TEST(CRMCalendar, NotificationsComeOnTheirDayAndHourWhateverTheTimeNow) {
    struct Case {
        std::int64_t now;
        int days;
        int hour;
        std::int64_t expected;
    };
    const Case cases[] = {
        {localMs(2027, 3, 1, 10, 30), 1, 13, localMs(2027, 3, 2, 13, 0)},
        {localMs(2027, 3, 1, 23, 30), 1, 13, localMs(2027, 3, 2, 13, 0)},
        {localMs(2027, 1, 30, 9, 0), 4, 18, localMs(2027, 2, 3, 18, 0)},
        {localMs(2027, 12, 30, 9, 0), 7, 18, localMs(2028, 1, 6, 18, 0)},
    };
    for (const Case& each : cases)
        EXPECT_EQ(InitCRMCommand::delayUntil(each.now, each.days, each.hour), (each.expected - each.now) / 1000);
    // From 10:30 to 13:00 the next day is 26.5 hours, or 95,400 s.
    EXPECT_EQ(InitCRMCommand::delayUntil(localMs(2027, 3, 1, 10, 30), 1, 13), 95'400);
}

TEST(CRMCalendar, TheLocaleTakesAnUnderscore) {
    EXPECT_EQ(InitCRMCommand::localeOf("fr-FR"), "fr_FR");
    EXPECT_EQ(InitCRMCommand::localeOf("en"), "en");
}

TEST_F(InitCRM, TheFirstTokenOfAnAccountPlansTheWelcomeWeekOnce) {
    WallClock::simulate(localMs(2027, 3, 1, 10, 30));
    logIn();
    EXPECT_THAT(plannedIds(), ElementsAre(110001, 110003, 110004, 110005));
    const LocalNotifications::Planned first = *notifications->find(110001);
    EXPECT_EQ(first.fireAt, localMs(2027, 3, 2, 13, 0) / 1000);
    EXPECT_EQ(first.utm, "utm_source=notification&utm_medium=wp&utm_campaign=team_waiting");
    EXPECT_TRUE(EncryptedStorage::getInstance().dataExist("registerWP"));

    // Delivery takes the first message off the plan, so a login that planned the week again would
    // bring it back.
    notifications->deliver(110001);
    logIn();
    EXPECT_THAT(plannedIds(), ElementsAre(110003, 110004, 110005));
    // The token is registered at each login, even though the week is planned once.
    EXPECT_EQ(notifications->registrations(), 2);

    // Another account on the same device has its own week.
    EncryptedStorage::getInstance().initialize("8");
    logIn();
    // The order is left open because 110001 is planned anew, while the other three ids were still
    // in the plan and must not appear twice.
    EXPECT_THAT(plannedIds(), UnorderedElementsAre(110001, 110003, 110004, 110005));
}

/// The device's kind is read once a run: this one is an iPhone before the game's test set-up begins.
struct OnIos {
    OnIos() {
        Device::install(DeviceProfile::of(DeviceKind::Ios));
        SystemProperties::isDeviceIOS();
    }
};

// Bases are built in the order listed, so OnIos fixes the device's kind before InitCRM's set-up
// runs. Swapping them would let that set-up read the kind first.
struct InitCRMOnIos : OnIos, InitCRM {};

TEST_F(InitCRMOnIos, FromTheNinthDayEachLoginPlansABadgeThreeDaysAhead) {
    WallClock::simulate(localMs(2027, 3, 1, 10, 30));
    logIn();
    // Exactly eight days on, at 10:30 on 9 March, is still too early for a badge.
    WallClock::advance(8 * 86400.0);
    logIn();
    EXPECT_EQ(notifications->badge(), std::nullopt);

    WallClock::advance(86400.0 + 4 * 3600 + 15 * 60); // 10 March, 14:45
    logIn();
    const auto badge = notifications->badge();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->first, 1);
    // Three days after 10 March at the same hour, with the minutes dropped: 14:45 becomes 14:00.
    EXPECT_EQ(badge->second, localMs(2027, 3, 13, 14, 0) / 1000);
    // The badge is kept apart from the plan, which still holds the four messages of the first
    // week.
    EXPECT_EQ(plannedIds().size(), 4u);
}

TEST_F(InitCRM, EventIdsAreTheSmallestFreeAndOutliveTheRun) {
    LocalStorage::getInstance().initialize();
    PushNotificationCRMManager& registry = PushNotificationCRMManager::getInstance();
    EXPECT_EQ(registry.getNextCodeEvent(), 12000);
    registry.addCodeEvent(12000, "card1");
    registry.addCodeEvent(12002, "boss4");
    // With 12000 and 12002 taken, the gap at 12001 is filled first; after that the next free id is
    // 12003.
    EXPECT_EQ(registry.getNextCodeEvent(), 12001);
    registry.addCodeEvent(registry.getNextCodeEvent(), "card2");
    EXPECT_EQ(registry.getNextCodeEvent(), 12003);
    registry.deleteCodeEvent("card1");
    // Deleting a name that was never added changes nothing.
    registry.deleteCodeEvent("nothing");

    registry.reload();
    EXPECT_EQ(registry.getCodeEvent("card2"), 12001);
    EXPECT_EQ(registry.getCodeEvent("card1"), -1);
    // 12000 is free again because the deletion of "card1" outlived the reload as well.
    EXPECT_EQ(registry.getNextCodeEvent(), 12000);
}

} // namespace
} // namespace game
