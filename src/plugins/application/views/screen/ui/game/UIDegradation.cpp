/*
 * Plays a one-shot frame animation turned towards the degraded card and reports two moments:
 * onDegrade at a set share of the frames and onFinish at the end. _buildUI prepares the clip
 * without running it; start puts it on the display clock and watches it through checkFrame, and
 * stop undoes both. _degraded and _finished keep a report from going out twice, and onComplete
 * first sends a degrade still due, so onDegrade precedes onFinish. UIDegradationElement adds the
 * sound and turns the reports into events carrying the card.
 */
#include "plugins/application/views/screen/ui/game/UIDegradation.h"

#include "fw/tools/audio/AudioEngine.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TextureAtlas.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "utils/Toolkit.h"

#include <numbers>

namespace game {
namespace {

/// The pictures point right; they are turned to point from the enemy's cell towards the degraded card.
struct Turn {
    double degrees;
    bool mirrored;
};

// Indexed by direction. Left is a mirror image and not a half turn, which would show the picture
// upside down.
constexpr Turn TURNS[] = {{270, false}, {0, false}, {90, false}, {0, true}};

} // namespace

UIDegradation::UIDegradation(Ref<Sprite> container, std::string atlasName, int direction, double cardSize, int fps,
                             double degradeRatio)
    : BasicStUI(std::move(container)), _atlasName(std::move(atlasName)), _direction(direction), _cardSize(cardSize),
      _fps(fps), _degradeRatio(degradeRatio) {}

void UIDegradation::_buildUI() {
    _atlas = GpuAssets::getTextureAtlas(_atlasName);
    // Has to come before the clip is placed, as the offsets below use _pivot.
    readPivot();
    _holder = addSprite(uiContainer());
    _holder->setTouchable(false);
    // Without an atlas the clip has no frames, and checkFrame then does nothing.
    _clip = make<FrameClip>(_atlas ? _atlas->getTextures("animationMC") : std::vector<Ref<Texture>>{}, _fps);
    _clip->setLoop(false);
    _clip->setTouchable(false);
    _clip->addEventListener(FrameClip::COMPLETE, callback(&UIDegradation::onComplete));
    _holder->addChild(_clip);
    const double factor = ScaleFactor::findTextureFactor();
    const double pivotX = ScaleFactor::resize(_pivot.x * factor);
    const double pivotY = ScaleFactor::resize(_pivot.y * factor);
    // The holder turns about its origin, so the clip is shifted to put the middle of a card-sized
    // square there. For a card of 100, a zero pivot and no resizing, the clip goes to (-50 - 5,
    // -50 - 38) = (-55, -88).
    _clip->setPosition(-_cardSize / 2 - pivotX - ScaleFactor::resize(5),
                       -_cardSize / 2 - pivotY - ScaleFactor::resize(38));
    ui->setTouchable(false);
    // Keeps the index inside the table: -1 becomes 0 and 7 becomes 3.
    const Turn turn = TURNS[std::clamp(_direction, 0, 3)];
    _holder->setRotation(turn.degrees * std::numbers::pi / 180);
    if (turn.mirrored)
        _holder->setScaleX(-1);
}

// The first SubTexture's pivot serves the whole animation; without one, _pivot stays as it is.
void UIDegradation::readPivot() {
    const Xml description = GpuAssets::getXML(_atlasName);
    const Xml first = description ? description.child("SubTexture") : Xml{};
    if (first)
        _pivot = {first.numberAttribute("pivotX"), first.numberAttribute("pivotY")};
}

void UIDegradation::start() {
    if (!initialized() || _started || !_clip)
        return;
    displayClock().add(_clip);
    ui->addEventListener(NodeEvent::ENTER_FRAME, callback(&UIDegradation::checkFrame));
    _started = true;
}

void UIDegradation::stop() {
    if (!_started)
        return;
    if (ui)
        ui->removeEventListener(NodeEvent::ENTER_FRAME, callback(&UIDegradation::checkFrame));
    displayClock().remove(_clip);
    _started = false;
}

void UIDegradation::checkFrame() {
    if (_degraded || !_clip || _clip->numFrames() == 0)
        return;
    // With 20 frames and a ratio of 0.7, the card degrades once currentFrame reaches 14. The cast
    // avoids an integer division, which would give 0 for 14 / 20.
    if (static_cast<double>(_clip->currentFrame()) / _clip->numFrames() >= _degradeRatio)
        degradeOnce();
}

void UIDegradation::degradeOnce() {
    if (std::exchange(_degraded, true))
        return;
    onDegrade();
}

void UIDegradation::onComplete() {
    degradeOnce();
    if (std::exchange(_finished, true))
        return;
    onFinish();
}

void UIDegradation::tearDown() {
    // Comes first because it needs _clip to take it off the clock.
    stop();
    if (_holder)
        UtilsDisplayGpu::destroyGpuUI(_holder);
    _holder = nullptr;
    _clip = nullptr;
    BasicStUI::tearDown();
}

UIDegradationElement::UIDegradationElement(Ref<Sprite> container, Ref<UICard> card, int direction, double cardSize,
                                           const Style& style)
    : UIDegradation(std::move(container), style.atlas, direction, cardSize, 18, style.degradeRatio),
      _card(std::move(card)), _style(style) {}

void UIDegradationElement::start() {
    // Checked here as well as in the base, or a second call while running would play the sound
    // again.
    if (isStarted())
        return;
    // The delayed call holds its own copy of the sound's name and uses nothing else of this
    // object.
    if (_style.soundDelay > 0)
        gpuDelayCall([sound = std::string(_style.sound)] { AudioEngine::playSound(sound); }, _style.soundDelay);
    else
        AudioEngine::playSound(_style.sound);
    UIDegradation::start();
}

void UIDegradationElement::onDegrade() {
    callEvent(DEGRAD_CARD, Ref<UIDegradation>(refOf(this)), _card);
}

void UIDegradationElement::onFinish() {
    callEvent(FINISH, Ref<UIDegradation>(refOf(this)), _card);
}

} // namespace game
