/*
 * Plays interstitials and rewarded videos as a card on the display's overlay. An interstitial goes
 * from `loadInterstitial` through a timer to `finishLoad`, then `showInterstitial`, and ends with
 * a tap; a video needs the zone given to `configure` and ends by its own timer in `finishVideo`.
 * Both use `_card`, so while one is up the other is refused.
 */
#include "platform/device/LocalAdverts.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/time/Timer.h"
#include "platform/time/WallClock.h"

namespace platform {
namespace {

constexpr double VEIL_ALPHA = 0.85;
constexpr Color VEIL_COLOR = 0x160810;
constexpr std::int64_t SECONDS_A_DAY = 86400;

std::int64_t today() {
    // Whole days of the clock: second 86399 is still day 0, and 86400 begins day 1.
    return WallClock::nowSeconds() / SECONDS_A_DAY;
}

Ref<AdvertService>& installed() {
    static ProcessWide<Ref<AdvertService>> service;
    return *service;
}

} // namespace

AdvertService* AdvertService::current() {
    if (!installed() && Device::current().kind() != DeviceKind::Desktop)
        installed() = make<LocalAdverts>();
    return installed().get();
}

void AdvertService::install(Ref<AdvertService> service) {
    installed() = std::move(service);
}

void LocalAdverts::loadInterstitial(const std::string& unitId) {
    _loadingUnit = unitId;
    _loaded = false;
    // A newer request drops the timer of the older one, so a load is finished once, for the latest
    // unit.
    if (_pendingLoad)
        _pendingLoad->destroy();
    _pendingLoad = Timer::after(LOAD_SECONDS, callback(&LocalAdverts::finishLoad));
}

void LocalAdverts::finishLoad() {
    _pendingLoad = nullptr;
    _loaded = !_loadingUnit.empty();
    dispatchEvent(_loaded ? INTERSTITIAL_LOADED : INTERSTITIAL_FAILED);
}

bool LocalAdverts::showInterstitial() {
    if (!_loaded || _card)
        return false;
    // Each load pays for one showing; another needs a new `loadInterstitial`.
    _loaded = false;
    showCard(true);
    return true;
}

void LocalAdverts::configure(const std::string&, const std::string&, const std::string& rewardZone) {
    _rewardZone = rewardZone;
}

bool LocalAdverts::isVideoAvailable(const std::string& zone) const {
    // A count left from another day reads as 0 here, and `showVideo` restarts it at 1.
    const int videosToday = _videoDay == today() ? _videosOfTheDay : 0;
    // The test for an empty zone matters before `configure`, when `_rewardZone` is empty too and
    // would match.
    return !zone.empty() && zone == _rewardZone && !_card && videosToday < VIDEOS_PER_DAY;
}

void LocalAdverts::showVideo(const std::string& zone) {
    if (!isVideoAvailable(zone))
        return;
    _playingVideo = true;
    ++_videosShown;
    // The count has to be worked out before `_videoDay` moves on. The other way round, yesterday's
    // 5 would become 6 rather than 1, and today's videos would be refused.
    _videosOfTheDay = _videoDay == today() ? _videosOfTheDay + 1 : 1;
    _videoDay = today();
    showCard(false);
    dispatchEvent(VIDEO_STARTED);
    Timer::after(VIDEO_SECONDS, callback(&LocalAdverts::finishVideo));
}

void LocalAdverts::closeInterstitial() {
    if (!_card || _playingVideo)
        return;
    removeCard();
    dispatchEvent(INTERSTITIAL_CLOSED);
}

void LocalAdverts::showCard(bool closable) {
    Stage& overlay = Display::overlay();
    auto card = make<Sprite>();
    card->setName(closable ? "advertInterstitial" : "advertVideo");
    card->addChild(make<Quad>(overlay.stageWidth(), overlay.stageHeight(), VEIL_COLOR))->setAlpha(VEIL_ALPHA);
    if (drawCard)
        card->addChild(drawCard());
    // The video's card gets no listener, so a tap cannot cut it short; `closeInterstitial` also
    // refuses while `_playingVideo` is set.
    if (closable)
        card->addEventListener(TouchEvent::ENDED, callback(&LocalAdverts::onCardTouched));
    _card = overlay.addChild(card);
}

void LocalAdverts::onCardTouched(const Touch&) {
    closeInterstitial();
}

void LocalAdverts::finishVideo() {
    _playingVideo = false;
    // The card goes before the events, so a listener may show the next advert at once.
    removeCard();
    dispatchEvent(VIDEO_FINISHED, true);
    // Without a custom id nobody is credited, and `VIDEO_REWARDED` carries false.
    if (creditReward && !_customId.empty())
        creditReward(_customId);
    dispatchEvent(VIDEO_REWARDED, !_customId.empty());
}

void LocalAdverts::removeCard() {
    // `_card` is already empty while the node is being removed, and the local reference keeps the
    // node alive until that is done.
    if (const Ref<Node> card = std::exchange(_card, nullptr))
        card->removeFromParent();
}

namespace {

// The comma expression lets the call run during static initialisation, as the initialiser of an
// otherwise unused constant.
const bool kept = (ProcessState::keep(LocalAdverts::drawCard, LocalAdverts::creditReward), true);

} // namespace

} // namespace platform
