/*
 * Builds an arrow from one half picture and its mirror image, turns it to the requested angle, and
 * moves it back and forth with a repeating call on the display clock. The angle also selects the
 * axis of the bounce. That call runs until removal.
 */
#include "plugins/application/views/screen/ui/tutorial/UIAnimArrow.h"

#include "utils/Toolkit.h"

#include <numbers>

namespace game {

UIAnimArrow::UIAnimArrow(int rotation) : _rotation(rotation) {}

void UIAnimArrow::setUp() {
    Sprite::setUp();
    setTouchable(false);
    _picture = addChild(make<QuadBatch>());
    const auto half = makeImage("flecheFtu");
    _picture->add(half);
    // The flip sends y to -y, and the shift by twice the height brings the copy directly under the
    // original: for a height of 20, y = 20 stays at 20 and y = 0 lands at 40.
    _picture->add(half, Matrix::scaling(1, -1).then(Matrix::translation(0, 2 * half->height())));
    _picture->alignPivot();
    _picture->setTouchable(false);
    update(_rotation);
    _bounce = displayClock().repeatCall(callback(&UIAnimArrow::bounce), LEG_SECONDS);
}

void UIAnimArrow::update(int rotation) {
    _rotation = rotation;
    _vertical = rotation == 90 || rotation == -90 || rotation == 270;
    _picture->setRotation(rotation * std::numbers::pi / 180);
}

void UIAnimArrow::bounce() {
    const auto& axis = _vertical ? prop::y : prop::x;
    const double offset = _vertical ? _picture->y() : _picture->x();
    tween(_picture, LEG_SECONDS).to(axis, offset == OFFSET ? 0 : OFFSET);
}

void UIAnimArrow::remove() {
    // The repeating call goes first, since a later bounce would use the picture released below.
    if (_bounce)
        _bounce->destroy();
    _bounce = nullptr;
    if (_picture)
        UtilsDisplayGpu::destroyGpuUI(_picture);
    _picture = nullptr;
    removeFromParent();
    destroy();
}

} // namespace game
