/*
 * Checks what the program learns about the system it runs on: device properties, network state,
 * starts and stops, version order and texture scale. Tests install the device profile they need,
 * since the current device and SystemProperties are shared static state. Many answers come through
 * callbacks, so a test settles the loop and then compares the order in which they were heard.
 */
#include "fw/tools/system/BrowserProperties.h"
#include "fw/tools/system/ScaleFactor.h"
#include "fw/tools/system/Version.h"
#include "fw/tools/system/iOSUtils.h"
#include "tests/fw/FrameworkTest.h"
#include "tests/support/FakeWebServer.h"

namespace fw {
namespace {

using System = FrameworkTest;

TEST_F(System, APhoneCallsBackOnceItsBrowserHasAnswered) {
    Device::install(DeviceProfile::of(DeviceKind::Ios, "pt-br"));
    std::string heard;
    SystemProperties::initialize(&Display::overlay(), [&] { heard += "replaced "; });
    // Only one callback waits for the browser: a second call before the answer replaces the first,
    // which is then never heard.
    SystemProperties::initialize(&Display::overlay(), [&] { heard += "waited "; });
    EXPECT_EQ(SystemProperties::model(), "");
    Loop::settle();
    // Once the answer is known the callback runs inside the call, as the loop is not run again
    // before the check.
    SystemProperties::initialize(&Display::overlay(), [&] { heard += "late"; });

    EXPECT_EQ(heard, "waited late");
    EXPECT_TRUE(SystemProperties::isDeviceIOS());
    EXPECT_EQ(SystemProperties::model(), "iPhone;/11B554a");
    EXPECT_EQ(SystemProperties::operatingSystemVersion(), "7.0.4");
    EXPECT_EQ(SystemProperties::locale(), "pt_BR");
    EXPECT_EQ(SystemProperties::connectionType(), "wifi");
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(System, ABrokenWebViewDoesNotBlockTheBoot) {
    // Without a navigator the page script cannot load. The callback must come all the same, with
    // an empty user agent and one report, or the start would hang.
    Device::install(DeviceProfile::of(DeviceKind::Android)).profile().navigator.reset();
    bool calledBack = false;
    SystemProperties::initialize(&Display::overlay(), [&] { calledBack = true; });
    Loop::settle();
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(SystemProperties::userAgent(), "");
    EXPECT_THAT(reported, ElementsAre(HasSubstr("loading the page script")));
}

TEST_F(System, UserAgentsGiveModelAndBrowser) {
    const auto android = BrowserProperties::from(
        {"X (Linux; Android 4.4.2; Nexus 5 Build/K) Version/4.0 Chrome/30.0 Safari/537", "fr"}, "android");
    EXPECT_EQ(android.operatingSystemVersion, "4.4.2");
    EXPECT_EQ(android.model, "Nexus 5");
    // The name comes from "Chrome/30.0" but the number from "Version/4.0".
    EXPECT_EQ(android.browser, "Chrome 4.0");
    EXPECT_EQ(android.locale, "fr");
    // An unknown user agent falls back to the name and version that were passed along, with "-?"
    // added.
    EXPECT_EQ(BrowserProperties::from({"nothing", "", "App", "5.0"}, "ios").browser, "App 5.0 -?");
}

TEST_F(System, TheNetworkIsReadEveryTenSecondsAndProbedWhenItSeemsDown) {
    const auto web = make<test::FakeWebServer>();
    SystemProperties::probeUrl = web->url();
    startPhone().networkInterfaces->front().active = false;
    // The interface is already down, but the state is the one last read. It still says wifi after
    // 9 seconds and is renewed at 10, before the check at 10.5.
    WallClock::advance(9);
    EXPECT_TRUE(SystemProperties::hasWifi());
    WallClock::advance(1.5);
    EXPECT_FALSE(SystemProperties::isConnected());

    std::string order;
    SystemProperties::isConnectedAsynch([&] { order += "A"; });
    SystemProperties::isConnectedAsynch([&] { order += "B"; });
    Loop::settle();
    // Both callers share one request, and the one who asked last is answered first.
    EXPECT_EQ(order, "BA");
    EXPECT_EQ(web->requests.size(), 1U);
    EXPECT_TRUE(SystemProperties::isConnected());
    // The probe got through although no interface is active, so there is a connection of no known
    // kind.
    EXPECT_EQ(SystemProperties::connectionType(), "unknown");
}

TEST_F(System, AProbeThatCannotStartEndsAsUnavailable) {
    startPhone();
    std::vector<bool> answers;
    // The state is read inside the callback, because the second probe changes it again before the
    // loop has settled.
    const auto note = [&] { answers.push_back(SystemProperties::isConnected()); };
    const auto web = make<test::FakeWebServer>();
    // This address cannot even be requested, but its caller still gets an answer, and the probe
    // after it runs normally.
    SystemProperties::isConnectedAsynch(note, "nowhere");
    SystemProperties::isConnectedAsynch(note, web->url());
    Loop::settle();
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(System, StartsAndStopsComeStrictlyInTurn) {
    startPhone();
    std::string heard;
    // Named so that the same listener can be handed over again for removal.
    const SystemProperties::StartListener onStart = [&](const std::vector<std::string>& arguments) {
        heard += fmt::format("start({}) ", fmt::join(arguments, ","));
    };
    SystemProperties::addOnStopListener([&] { heard += "stop "; });
    Device& device = Device::current();
    device.launch({"link"});
    // The launch happened before anyone listened, and adding the listener with true delivers it
    // late as "start(link)".
    SystemProperties::addOnStartListener(onStart, true);
    // The program is already started, so this is no second start. In the same way the extra
    // DEACTIVATE below adds no second stop. The last stop is heard, but the start after it is not,
    // since its listener is gone.
    device.dispatchEvent(DeviceEvent::INVOKE, {"again"});
    device.deactivate();
    device.dispatchEvent(DeviceEvent::DEACTIVATE);
    device.activate();
    SystemProperties::removeOnStartListener(onStart);
    device.deactivate();
    device.activate();
    EXPECT_EQ(heard, "start(link) stop start() stop ");
}

TEST_F(System, VersionsAreOrderedPartByPart) {
    // Alpha, beta and rc come before the plain version, whatever the case or dash. A missing part
    // is lower than a zero, and parts compare as numbers, so 7.2 comes before 7.10.
    const std::vector<std::string> rising = {"6.1.3", "7.0alpha", "7.0-Beta2", "7.0rc1", "7.0", "7.0.0", "7.2", "7.10"};
    for (std::size_t i = 0; i < rising.size(); ++i) {
        // Comparing all 64 pairs covers both directions and equality as well.
        for (std::size_t j = 0; j < rising.size(); ++j)
            EXPECT_EQ(compareVersions(rising[i], rising[j]), i <=> j) << rising[i] << " and " << rising[j];
    }

    // A reference into the installed profile, so each assignment in the loop changes what iOSUtils
    // reads next.
    std::string& os = Device::install(DeviceProfile::of(DeviceKind::Ios)).profile().capabilities.os;
    using Case = std::tuple<std::string, bool, bool>;
    // A system text without a number counts as a lower version, but not as an iPod.
    for (const auto& [text, oldSystem, oldIPod] : {Case{"iPhone OS 6.1.3 iPod4,1", true, true},
                                                   {"iPhone OS 7.0.0 iPod5,1", false, false},
                                                   {"iPhone OS", true, false}}) {
        os = text;
        EXPECT_EQ(iOSUtils::isLowerOsVersion(), oldSystem) << text;
        EXPECT_EQ(iOSUtils::isIPod() && iOSUtils::isIPodLowerVersion(), oldIPod) << text;
    }
}

using StageCase = std::tuple<int, int, std::string, double>;
using Scale = testing::TestWithParam<StageCase>;

TEST_P(Scale, FollowsTheStageAndThenHolds) {
    const auto& [width, height, type, resized] = GetParam();
    Display::setSize({width, height});
    EXPECT_EQ(ScaleFactor::findTextureType(), type);
    EXPECT_NEAR(ScaleFactor::resize(48), resized, 1e-9);
    const double first = ScaleFactor::findScaleFactor();
    // The scale found first is kept, even when a stage of quite another shape is passed in.
    EXPECT_EQ(ScaleFactor::findScaleFactor(make<Stage>(PixelSize{700, 300}).get()), first);
}

// The sizes fit 48 times the smaller of width / 1920 and height / 1280. For 1024 by 768 these are
// 0.533 and 0.6, which gives 25.6; for 1136 by 640 they are 0.592 and 0.5, which gives 24.
INSTANTIATE_TEST_SUITE_P(Stages, Scale,
                         testing::Values(StageCase{1024, 768, "HD", 25.6}, StageCase{1136, 640, "HD", 24},
                                         StageCase{1920, 1080, "XHD", 40.5}, StageCase{480, 320, "HD", 12},
                                         StageCase{240, 160, "SD", 6}));

} // namespace
} // namespace fw
