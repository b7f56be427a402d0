/*
 * Shows a red banner in the middle of the stage, which fades in, stays for a while and destroys
 * itself.
 */
#include "plugins/application/commands/session/ShowDisconnectedPopup.h"

#include "core/DisplayScale.h"
#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Clocks.h"

#include <cmath>

namespace game {
namespace {

constexpr Color RED = 0xFF0000;
constexpr double FADE_SECONDS = 1;
constexpr double FADE_OUT_AFTER = 3;

} // namespace

void ShowDisconnectedPopup::execute() {
    const double unit = DisplayScale::scaleFactor;
    const double width = 100 * unit;
    const double height = 50 * unit;
    Stage& stage = Display::stage();

    const auto banner = stage.addChild(make<Sprite>());
    banner->addChild(make<Quad>(width, height, RED));
    banner->addChild(make<TextField>(width, height, "Déconnexion du serveur !", "Arial", 12 * unit, WHITE));
    // Rounded down to whole pixels: a stage 1001 wide with a banner of 100 gives 450, not 450.5.
    banner->setPosition(std::floor((stage.stageWidth() - width) / 2), std::floor((stage.stageHeight() - height) / 2));
    // Touches go through to the screen below, which stays usable meanwhile.
    banner->setTouchable(false);
    banner->setAlpha(0);

    tween(banner, FADE_SECONDS).to(prop::alpha, 1);
    // Both fades are set up at once, so the delay counts from the start: full at 1 second, fading
    // from 3, destroyed at 4.
    tween(banner, FADE_SECONDS)
        .to(prop::alpha, 0)
        .delay(FADE_OUT_AFTER)
        .onComplete(callbackOn(banner, &Sprite::destroy));
}

} // namespace game
