/*
 * Lays a full picture at scale 0 over an empty one, and lets `verify` grow it in or take it away
 * after a delay. `UIStar` and `UISpotRank` differ only in the look they pass on.
 */
#include "plugins/application/views/screen/ui/ranks/RankMark.h"

#include "fw/tools/audio/AudioEngine.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {

RankMark::RankMark(Look look, bool isFull, bool directly, bool withSounds)
    : _look(std::move(look)), _isFull(isFull), _directly(directly), _withSounds(withSounds) {}

void RankMark::setUp() {
    SpriteRemovable::setUp();
    addCenteredImage(this, _look.emptyTexture)->setTouchable(false);
    _full = addCenteredImage(this, _look.fullTexture);
    _full->setTouchable(false);
    _full->setScale(0);
    _full->setVisible(false);
    // `verify` tweens the full picture, so it can run only once that exists. The constructor's
    // sound flag counts only on this path; a later caller passes its own.
    if (_directly)
        verify(0, _withSounds);
}

void RankMark::verify(double delay, bool withSounds) {
    delay = std::max(delay, 0.0);
    if (!_isFull) {
        tween(_full, GROW_SECONDS).to(prop::scale, 0).delay(delay).onComplete(callback([](RankMark& self) {
            self._full->setVisible(false);
        }));
        return;
    }
    // Visible during the wait, though still at scale 0 on a first run.
    if (_look.showAtOnce)
        _full->setVisible(true);
    tween(_full, GROW_SECONDS)
        .to(prop::scale, 1)
        .delay(delay)
        .ease(_look.growth)
        .onStart(callback(&RankMark::onGrowthStart, withSounds));
}

void RankMark::onGrowthStart(bool withSounds) {
    _full->setVisible(true);
    if (withSounds)
        AudioEngine::playSound("stars");
}

UIStar::UIStar(bool isFull, bool directly, bool withSounds)
    : RankMark({.emptyTexture = "emptyStar", .fullTexture = "fullStar"}, isFull, directly, withSounds) {}

UISpotRank::UISpotRank(bool isFull, bool directly, bool withSounds)
    : RankMark(
          {.emptyTexture = "rankSpotOff", .fullTexture = "rankSpotOn", .showAtOnce = true, .growth = Ease::OutBack},
          isFull, directly, withSounds) {}

} // namespace game
