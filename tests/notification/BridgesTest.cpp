/*
 * Checks the bridges between the game and the native extensions for attribution, notifications and
 * install source. Outgoing calls are read back from an extension that records them; incoming
 * notices are raised by the test as status events, which a bridge turns into events of its own.
 * The bridges act differently on iOS, Android and desktop, so a test installs the device and
 * initializes SystemProperties before it uses one.
 */
#include "adjustio/AdjustIO.h"
#include "adjustio/AdjustIOEventCode.h"
#include "fw/tools/system/SystemProperties.h"
#include "notification/PushNotification.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/RecordingExtension.h"
#include "platform/storage/Folders.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "sourcetracking/SourceTracking.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace fw {
namespace {

using notification::PushNotification;
using notification::PushNotificationEvent;
using sourcetracking::SourceTracking;
using sourcetracking::SourceTrackingEvent;

/// A phone whose extensions only record, and whose notices the test raises.
Ref<RecordingExtension> onPhone(DeviceKind kind, std::string_view id) {
    Device::install(DeviceProfile::of(kind));
    SystemProperties::initialize(nullptr);
    auto extension = make<RecordingExtension>();
    // The installed extension is also returned, so the test reads the calls that the bridge made
    // on this same object.
    Extension::install(id, extension);
    return extension;
}

void notice(Extension& extension, const std::string& code, const std::string& level) {
    // The code says what happened, and the level carries its text or JSON.
    extension.dispatchEvent(Extension::STATUS, code, level);
}

TEST(AdjustIO, ParametersGoOutAsNamesAndValuesInTurn) {
    const auto extension = onPhone(DeviceKind::Ios, Extension::ATTRIBUTION);
    adjustio::AdjustIO& attribution = adjustio::AdjustIO::getInstance();
    attribution.trackEvent(adjustio::AdjustIOEventCode::BOOSTER_AIO_EVENT_CODE, Value::record({{"origin", "brizmot"}}));
    // Without parameters an empty list is still sent, so the extension gets two arguments either
    // way.
    attribution.trackEvent(adjustio::AdjustIOEventCode::BOSS14_AIO_EVENT_CODE);
    attribution.onStart(); // Android only
    attribution.enableEventBuffering();
    const auto calls = extension->calls();
    // Four calls were made but only three arrive, because onStart does nothing on iOS.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments, (Value::List{"k7xq2w", Value::list({"origin", "brizmot"})}));
    EXPECT_EQ(calls[1].arguments, (Value::List{"r2vj6y", Value::list()}));
    EXPECT_EQ(calls[2].name, "enableEventBuffering");
}

TEST(PushNotification, NoticesBecomeEventsAndABadPayloadLeavesNoParameters) {
    const auto extension = onPhone(DeviceKind::Ios, Extension::NOTIFICATIONS);
    PushNotification& notifications = PushNotification::getInstance();
    std::vector<PushNotificationEvent> refusals, launches;
    notifications.addEventListener(PushNotificationEvent::PERMISSION_REFUSED_EVENT,
                                   [&](const PushNotificationEvent& event) { refusals.push_back(event); });
    notifications.addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT,
                                   [&](const PushNotificationEvent& event) { launches.push_back(event); });

    // Becomes a refusal with a fixed error code, and the text of the notice becomes its message.
    notice(*extension, "TOKEN_FAILT", "no service");
    // An empty or malformed payload still means that a notification led here, so the event is
    // raised without parameters instead of being dropped.
    notice(*extension, "COMING_FROM_NOTIFICATION", "");
    notice(*extension, "COMING_FROM_NOTIFICATION", "{not json");
    notice(*extension, "COMING_FROM_NOTIFICATION", R"({"link": "x?utm_source=a&utm_medium=b"})");
    // A log notice must raise neither of the two events, which the counts below confirm.
    notice(*extension, "LOGGING", "hello");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].errorCode, "NativeCodeError");
    EXPECT_EQ(refusals[0].errorMessage, "no service");
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_FALSE(launches[0].parameters);
    EXPECT_FALSE(launches[1].parameters);
    EXPECT_EQ((*launches[2].parameters)["link"], Value("x?utm_source=a&utm_medium=b"));
}

TEST(PushNotification, ALocalNotificationSendsItsMessageBeforeItsTitle) {
    const auto extension = onPhone(DeviceKind::Android, Extension::NOTIFICATIONS);
    // The clock stands half a second past a whole one. With a delay of 0 the notification is sent
    // for 1800000000, in whole seconds.
    WallClock::simulate(1'800'000'000'500);
    PushNotification& notifications = PushNotification::getInstance();
    notifications.sendLocalNotification("Whiskora", "Come back", 0);
    notifications.setBadgeNb(1); // iOS only
    bool launched = false;
    // Turns true only for an event that carries no parameters.
    notifications.addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT,
                                   [&](const PushNotificationEvent& event) { launched = !event.parameters; });
    notifications.checkIfComingFromNotification();
    EXPECT_TRUE(launched); // at once on Android, without parameters
    // Neither the badge nor the launch check reaches the extension on Android, so the notification
    // is the only call.
    ASSERT_EQ(extension->calls().size(), 1u);
    // The extension takes the message first, then the time and the title. The last three values
    // stand for the arguments that the caller left out.
    EXPECT_EQ(extension->calls()[0].arguments,
              (Value::List{"Come back", 1'800'000'000.0, "Whiskora", "", PushNotification::RECURRENCE_NONE, -1}));
}

// Each answer becomes an analytics post of the launch's source, so a launch from the icon must raise none.
TEST(PushNotification, TheIosStandInTellsOfALaunchOnlyWhenANotificationMadeIt) {
    // The data folder is a setting of the whole process. It is kept here and put back at the end,
    // so that later tests do not point into the temporary folder.
    const std::filesystem::path data = Folders::data();
    const test::TemporaryFolder folder;
    Folders::setData(folder.path());
    Device::install(DeviceProfile::of(DeviceKind::Ios));
    SystemProperties::initialize(nullptr);
    const auto standIn = make<LocalNotifications>();
    Extension::install(Extension::NOTIFICATIONS, standIn);
    PushNotification& notifications = PushNotification::getInstance();
    std::vector<std::string> links;
    notifications.addEventListener(
        PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT, [&](const PushNotificationEvent& event) {
            // Writes "none" for an event without parameters, so that it would still show in the
            // list.
            links.push_back(event.parameters ? (*event.parameters)["link"].toText() : "none");
        });
    // On iOS the answer may come later, so the loop is settled before the list is taken as empty.
    notifications.checkIfComingFromNotification();
    Loop::settle();
    EXPECT_TRUE(links.empty()) << "a launch from the icon";

    // The last argument is the id by which deliver() finds the notification. The text before it
    // returns as the query of a link.
    notifications.sendLocalNotification("Whiskora", "Come back", 0, "utm_source=notification", 0, 7);
    ASSERT_TRUE(standIn->deliver(7));
    notifications.checkIfComingFromNotification();
    // The first check uses the launch up, so asking again must not raise a second event.
    notifications.checkIfComingFromNotification();
    Loop::settle();
    EXPECT_THAT(links, testing::ElementsAre("whiskora://notification?utm_source=notification")) << "told once";
    Folders::setData(data);
}

TEST(PushNotification, ADesktopHasNoneAndNothingWaits) {
    Device::install(DeviceProfile::of(DeviceKind::Desktop));
    SystemProperties::initialize(nullptr);
    PushNotification& notifications = PushNotification::getInstance();
    bool heard = false;
    // The listener is in place before the check, so an event raised on the spot would be heard.
    notifications.addEventListener(PushNotificationEvent::COMING_FROM_NOTIFICATION_EVENT, [&] { heard = true; });
    notifications.registerForPushNotification("1");
    notifications.checkIfComingFromNotification();
    EXPECT_FALSE(PushNotification::isPushNotificationSupported());
    EXPECT_FALSE(heard);
}

TEST(SourceTracking, OffAndroidTheInstallIsTrackedBeforeInitializeReturns) {
    onPhone(DeviceKind::Ios, Extension::INSTALL_SOURCE);
    SourceTracking& install = SourceTracking::getInstance();
    int tracked = 0;
    // Must be added before initialize(), which raises the event during the call. The loop is never
    // run here, so a delayed event would leave the count at 0.
    install.addEventListener(SourceTrackingEvent::APPLICATION_INSTALL_TRACKED, [&] { ++tracked; });
    install.initialize();
    EXPECT_EQ(tracked, 1);
}

TEST(SourceTracking, TheInstallNoticeCarriesItsReferrer) {
    const auto extension = onPhone(DeviceKind::Android, Extension::INSTALL_SOURCE);
    SourceTracking& install = SourceTracking::getInstance();
    std::vector<SourceTrackingEvent> installs;
    install.addEventListener(SourceTrackingEvent::APPLICATION_INSTALL,
                             [&](const SourceTrackingEvent& event) { installs.push_back(event); });
    install.initialize();
    notice(*extension, "INSTALL", R"({"referrer": "utm_source=shop&utm_medium=ad", "timestamp": 1700000000.7})");
    // Unlike a notification with a bad payload, a broken install notice raises no event, so the
    // count stays at one.
    notice(*extension, "INSTALL", "garbage");
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].utm(), "utm_source=shop&utm_medium=ad");
    // The fraction of 1700000000.7 is cut off, not rounded up.
    EXPECT_EQ(installs[0].timestamp(), 1700000000);
    EXPECT_EQ(extension->calls()[0].name, "initialize");
}

} // namespace
} // namespace fw
