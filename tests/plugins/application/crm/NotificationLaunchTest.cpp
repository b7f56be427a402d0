#include "fw/Consts.h"
#include "fw/tools/system/SystemProperties.h"
#include "notification/PushNotification.h"
#include "platform/device/CrashReporter.h"
#include "platform/device/Device.h"
#include "platform/device/Extension.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/RecordingExtension.h"
#include "platform/time/Loop.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/manager/notification/StaticUTM.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using RunningGame = RunningGameTest;

TEST_F(RunningGame, ATapOnANotificationLaunchesTheGameFromItsSource) {
    const auto notifications = std::static_pointer_cast<LocalNotifications>(Extension::open(Extension::NOTIFICATIONS));
    notification::PushNotification::getInstance().sendLocalNotification(
        "Whiskora", "Come back", 3600, utils::StaticUTM::CRM_NOTIF_RATSREADY, 0, 110005);
    ASSERT_TRUE(notifications->find(110005));
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, "utm_source=application&utm_medium=icon&utm_campaign=icon");

    // Delivery acts as the tap and succeeds only for a planned id. It uses the plan up, which is
    // why the second attempt below returns false.
    EXPECT_TRUE(notifications->deliver(110005));
    Loop::runFor(1);
    EXPECT_EQ(Consts::TRAFFIC_SOURCE, utils::StaticUTM::CRM_NOTIF_RATSREADY);
    EXPECT_FALSE(notifications->find(110005));
    EXPECT_FALSE(notifications->deliver(110005));
}

TEST_F(RunningGame, TheInstallIsReportedOnceAndTheAttributionFollowsTheApp) {
    const auto install = std::static_pointer_cast<RecordingExtension>(Extension::open(Extension::INSTALL_SOURCE));
    EXPECT_EQ(install->callsOf("notifyInstallationTracking").size(), 1u);
    const auto attribution = std::static_pointer_cast<RecordingExtension>(Extension::open(Extension::ATTRIBUTION));
    EXPECT_EQ(attribution->callsOf("initialize").size(), 1u);
    // Start-up may already have counted starts, so the check after the pause is made against this
    // number.
    const std::size_t starts = attribution->callsOf("onStart").size();
    Device::current().deactivate();
    Device::current().activate();
    Loop::runFor(1);
    EXPECT_EQ(attribution->callsOf("onStop").size(), 1u);
    EXPECT_EQ(attribution->callsOf("onStart").size(), starts + 1);
}

TEST_F(RunningGame, TheCrashReporterStartsQuietlyWithTheDevicesId) {
    // The cast to a reference throws if another kind of reporter is installed, so the test fails
    // here instead of reading a wrong object.
    const auto& reporter = dynamic_cast<RecordingCrashReporter&>(*CrashReporter::current());
    EXPECT_TRUE(reporter.started());
    EXPECT_FALSE(reporter.debug());
    EXPECT_EQ(reporter.userIdentifier(), SystemProperties::deviceID());
    // Without this, two empty ids would pass the comparison above.
    EXPECT_FALSE(reporter.userIdentifier().empty());
}

} // namespace
} // namespace game
