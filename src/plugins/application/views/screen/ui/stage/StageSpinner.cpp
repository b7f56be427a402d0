/*
 * Turns a picture once round at a given place, in one second, and shrinks it away on request. The
 * node is reused, so show has to undo what an earlier hide left behind: the scale, the visibility
 * and any tween still running.
 */
#include "plugins/application/views/screen/ui/stage/StageSpinner.h"

#include "fw/tools/time/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/time/Clocks.h"
#include "plugins/application/statics/EmbeddedFiles.h"

namespace game {
namespace {

constexpr double SHRINK_SECONDS = 0.3;

} // namespace

void StageSpinner::setUp() {
    setName("_spinner");
    setTouchable(false);
    setVisible(false);
    _picture = addChild(makeSpinnerImage());
}

void StageSpinner::show(const Rect& place) {
    // An unfinished shrink would otherwise go on and hide the spinner just shown.
    displayClock().removeTweens(this);
    setRotation(0);
    setScale(1);
    _picture->setSize(place.width, place.height);
    setPosition(place.topLeft());
    setVisible(true);
    tween(this, 1).to(prop::rotation, radians(360));
}

void StageSpinner::hide(const Callback<>& onHidden) {
    tween(this, SHRINK_SECONDS).to(prop::scale, 0).ease(Ease::In).onComplete(callback(&Node::setVisible, false));
    // Apart from the tween, which the next show cancels.
    gpuDelayCall(onHidden, SHRINK_SECONDS);
}

} // namespace game
