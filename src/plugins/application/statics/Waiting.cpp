/*
 * Passes requests to show or hide the waiting signs to PublicChannel, whose listeners do the
 * drawing, and switches touches directly on the stage.
 */
#include "plugins/application/statics/Waiting.h"

#include "fw/tools/callbacks/PublicChannel.h"
#include "platform/display/Display.h"
#include "platform/display/Stage.h"

namespace game {

void showLoading() {
    PublicChannel::getInstance().callEvent(PublicChannel::SHOW_LOADING);
}

void hideLoading() {
    PublicChannel::getInstance().callEvent(PublicChannel::HIDE_LOADING);
}

void showSimpleLoading() {
    const Rect stage = Rect::of(Display::size());
    // The side is a seventeenth of the stage's width: 1700 gives 100. The rectangle's x and y
    // carry the stage's centre, not a corner.
    const double side = stage.width / 17;
    PublicChannel::getInstance().callEvent(PublicChannel::SHOW_SIMPLE_LOADING,
                                           Rect{stage.center().x, stage.center().y, side, side});
}

void hideSimpleLoading(Callback<> onHidden) {
    PublicChannel::getInstance().callEvent(PublicChannel::HIDE_SIMPLE_LOADING, onHidden);
}

void setStageTouchable(bool touchable) {
    Display::stage().setTouchable(touchable);
}

void stopWaiting() {
    hideLoading();
    hideSimpleLoading();
    setStageTouchable(true);
}

} // namespace game
