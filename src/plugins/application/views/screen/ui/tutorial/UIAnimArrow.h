// An arrow that points at what the player must touch, and bounces along its direction until it is removed.
#pragma once

#include "platform/display/Sprite.h"
#include "plugins/application/Prelude.h"

namespace platform {
class DelayedCall;
class QuadBatch;
} // namespace platform

namespace game {

class UIAnimArrow : public Sprite {
public:
    /// At 0 the arrow points right; 90 down, -90 up, 180 left.
    explicit UIAnimArrow(int rotation);

    void update(int rotation);
    /// Stops the bounce and takes the arrow off the display for good.
    void remove();

    /// How far the picture moves along its direction as it bounces, in the arrow's own units.
    static constexpr double OFFSET = 10;

protected:
    void setUp() override;

private:
    void bounce();

    static constexpr double LEG_SECONDS = 0.4;

    int _rotation;
    bool _vertical = false;
    Ref<QuadBatch> _picture;
    Ref<DelayedCall> _bounce;
};

} // namespace game
