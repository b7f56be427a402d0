/*
 * Setting up the sprite places one flash and one smoke puff at the midpoint of each side of the
 * given rectangle. Their tweens then carry the whole effect, and each image disposes of itself
 * when its own tween completes. The sprite itself stays in its parent.
 */
#include "plugins/application/views/screen/ui/game/SmokeRevert.h"

#include "utils/Toolkit.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr double FLASH_SECONDS = 0.5;
constexpr double PUFF_SECONDS = 0.8;
constexpr double FADE_SECONDS = 0.4;
constexpr double PUFF_TURNS[] = {0, 90, 180, -90};

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

void dispose(Image& image) {
    image.setVisible(false);
    image.removeFromParent();
    image.destroy();
}

} // namespace

SmokeRevert::SmokeRevert(std::string color, double width, double height)
    : _color(std::move(color)), _width(width), _height(height) {}

void SmokeRevert::setUp() {
    Sprite::setUp();
    setTouchable(false);
    const double halfWidth = std::floor(_width / 2);
    const double halfHeight = std::floor(_height / 2);
    const Point midpoints[] = {{halfWidth, 0}, {_width, halfHeight}, {halfWidth, _height}, {0, halfHeight}};
    for (int side = 0; side < 4; ++side)
        throwSide(side, midpoints[side]);
}

void SmokeRevert::throwSide(int side, Point from) {
    const auto flash = addImage(this, "flash", from.x, from.y);
    // The pivot at the bottom centre keeps the flash's base on the edge, so stretching scaleY from
    // 0.5 to 1.2 grows it outward.
    flash->setPivot(flash->width() / 2, flash->height());
    flash->setRotation(radiansOf(90 * side));
    flash->setScaleY(0.5);
    tween(flash, FLASH_SECONDS).to(prop::scaleY, 1.2).to(prop::alpha, 0).ease(Ease::Out).onComplete([flash] {
        dispose(*flash);
    });

    const auto puff = addImage(this, _color + "Smoke", from.x, from.y);
    puff->setPivot(puff->width() / 2, puff->height() / 1.5);
    puff->setRotation(radiansOf(PUFF_TURNS[side]));
    const double reach = side % 2 == 0 ? puff->height() : puff->width();
    // Ordered up, right, down, left like the midpoints; side 1 moves right by the puff's width.
    const Point outward[] = {{0, -reach}, {reach, 0}, {0, reach}, {-reach, 0}};
    tween(puff, PUFF_SECONDS)
        .to(prop::x, from.x + outward[side].x)
        .to(prop::y, from.y + outward[side].y)
        .ease(Ease::Out)
        .onComplete([puff] { dispose(*puff); });
    // Waits 0.4 s and fades for 0.4 s, ending with the 0.8 s move whose completion destroys the
    // puff.
    tween(puff, FADE_SECONDS).to(prop::alpha, 0).delay(FADE_SECONDS);
}

} // namespace game
