/*
 * Checks when interstitials and rewarded videos play, fail or are dropped, with both time and the
 * advert service under the test's control. For interstitials, the manager asks the service for a
 * load, the test ends that load after a chosen wait, and the manager decides whether it still
 * shows. Videos use the timing built into LocalAdverts and move on with the Loop. The device must
 * be installed before the managers are initialised, and the desktop test expects no service there
 * at all.
 */
#include "fw/tools/system/SystemProperties.h"
#include "platform/device/AdvertService.h"
#include "platform/device/Device.h"
#include "platform/device/LocalAdverts.h"
#include "platform/display/Display.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/managers/adverts/ManagerAdColony.h"
#include "plugins/application/managers/adverts/ManagerMoPub.h"
#include "plugins/application/statics/Datas.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// An advert service whose loads end when the test says.
class ScriptedAdverts : public LocalAdverts {
public:
    // Only notes the request; the load stays open until `finishLoad` is called.
    void loadInterstitial(const std::string& unitId) override {
        units.push_back(unitId);
        loading = true;
    }
    bool showInterstitial() override {
        shows += 1;
        return true;
    }
    void finishLoad(double seconds) {
        // The clock moves before the event goes out, so the manager measures the full wait when it
        // hears that the load has ended.
        WallClock::advance(seconds);
        loading = false;
        dispatchEvent(INTERSTITIAL_LOADED);
    }

    std::vector<std::string> units;
    bool loading = false;
    int shows = 0;
};

struct Adverts : testing::Test {
    explicit Adverts(DeviceKind kind = DeviceKind::Android) {
        Device::install(DeviceProfile::of(kind));
        SystemProperties::initialize(nullptr);
        // A fixed start in milliseconds lets a test tell a wait of 3.0 s from one of 3.001 s.
        WallClock::simulate(1'800'000'000'000);
        AdvertService::install(service);
    }

    // Member initialisers run before the constructor's body, so the service exists by the time it
    // is installed.
    Ref<ScriptedAdverts> service = make<ScriptedAdverts>();
    ManagerMoPub& interstitials = ManagerMoPub::getInstance();
};

TEST_F(Adverts, AnInterstitialShowsOnlyWhenItLoadedInTimeAndBlocksTouchesUntilClosed) {
    interstitials.initialize(false, false);
    interstitials.initialize(false, true);
    EXPECT_EQ(interstitials.adUnitId(), Datas::MoPub_Android);

    interstitials.showInterstitial(3000);
    interstitials.showInterstitial(3000); // dropped while one is pending
    // The limit is inclusive: 3.0 s against 3000 ms still shows.
    service->finishLoad(3.0);
    EXPECT_EQ(service->shows, 1);
    EXPECT_FALSE(Display::stage().touchable());
    service->dispatchEvent(AdvertService::INTERSTITIAL_CLOSED);
    EXPECT_TRUE(Display::stage().touchable());

    interstitials.showInterstitial(3000);
    // One millisecond too late: nothing shows, touches stay enabled and the request is cleared, so
    // the next one is accepted.
    service->finishLoad(3.001);
    EXPECT_EQ(service->shows, 1);
    EXPECT_TRUE(Display::stage().touchable());
    EXPECT_FALSE(interstitials.hasPendingInterstitial());

    // Zero means no limit, so even a load of 60 s ends in a show.
    interstitials.showInterstitial(0);
    service->finishLoad(60);
    EXPECT_EQ(service->shows, 2);
    // Four requests made three loads, as the one dropped while another was pending never reached
    // the service.
    EXPECT_EQ(service->units.size(), 3u);
}

TEST_F(Adverts, AWatchedVideoIsRewardedToTheAccountAndAMissingOneFailsAtOnce) {
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    std::vector<std::string> heard;
    for (const auto* type : {&AdColonyEvent::ON_PLAY_V4VC_START, &AdColonyEvent::ON_PLAY_V4VC_SUCCESS,
                             &AdColonyEvent::ON_PLAY_V4VC_FAIL, &AdColonyEvent::ON_REWARD_V4VC_SUCCESS})
        videos.addEventListener(*type, [&heard, name = type->name] { heard.emplace_back(name); });
    EXPECT_FALSE(videos.isV4VCAvailable());
    videos.initialize();
    videos.setCustomID("42");
    EXPECT_EQ(videos.getCustomID(), "42");
    ASSERT_TRUE(videos.isV4VCAvailable());

    videos.showV4VC();
    videos.showV4VC(); // the first one is still playing
    Loop::runFor(LocalAdverts::VIDEO_SECONDS + 1);
    // FAIL stands before SUCCESS because the second call is refused at once, while the first video
    // is still running. The reward follows the end of that video.
    EXPECT_THAT(heard, ElementsAre("AdColonyEvent.ON_PLAY_V4VC_START", "AdColonyEvent.ON_PLAY_V4VC_FAIL",
                                   "AdColonyEvent.ON_PLAY_V4VC_SUCCESS", "AdColonyEvent.ON_REWARD_V4VC_SUCCESS"));
}

TEST_F(Adverts, VideosRunOutForTheDayAsTheServerStopsRewardingThem) {
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    videos.initialize();
    videos.setCustomID("42");
    for (int video = 0; video < LocalAdverts::VIDEOS_PER_DAY; ++video) {
        ASSERT_TRUE(videos.isV4VCAvailable()) << "video " << video;
        videos.showV4VC();
        Loop::runFor(LocalAdverts::VIDEO_SECONDS + 1);
    }
    EXPECT_FALSE(videos.isV4VCAvailable());
    // The allowance comes back after a day without initialising the manager again.
    Loop::runFor(24 * 3600);
    EXPECT_TRUE(videos.isV4VCAvailable());
}

TEST(DesktopAdverts, NothingIsShownAndNothingWaits) {
    Device::install(DeviceProfile::of(DeviceKind::Desktop));
    SystemProperties::initialize(nullptr);
    ManagerMoPub::getInstance().initialize();
    ManagerMoPub::getInstance().showInterstitial();
    ManagerAdColony::getInstance().initialize();
    EXPECT_FALSE(ManagerMoPub::getInstance().isInitialized());
    EXPECT_FALSE(ManagerMoPub::getInstance().hasPendingInterstitial());
    EXPECT_FALSE(ManagerAdColony::getInstance().isV4VCAvailable());
    EXPECT_EQ(AdvertService::current(), nullptr);
}

} // namespace
} // namespace game
