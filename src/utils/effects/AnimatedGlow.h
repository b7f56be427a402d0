// A blurred green highlight that blinks around the things the player is to touch.
#pragma once

#include "core/Prelude.h"
#include "platform/display/Drawing.h"
#include "platform/display/Node.h"

namespace platform {
class DelayedCall;
}

namespace utils {

class AnimatedGlow : public Object {
public:
    enum class Status { Created, Running, Stopped };

    /// The owner shows the glow, and is made untouchable.
    explicit AnimatedGlow(Ref<Container> owner, double blurValue = 10);

    /// Adds a rounded rectangle at the node's position plus `margin`, of its size plus `padding`.
    void add(AnyNode dpo, Point margin = {}, Point padding = {}, double round = 20);
    /// Shows what has been added since the last start.
    void start();
    /// The blinking ends after one more fade.
    void stop() { _status = Status::Stopped; }
    void resume();
    /// Takes the picture away; the glow can be started again.
    void dispose();

    Status status() const { return _status; }

    Ref<Container> owner;
    /// The shapes added so far.
    Drawing container;

protected:
    void tearDown() override;

private:
    Ref<Image> renderGlow() const;
    void blink();

    double _blur;
    Status _status = Status::Created;
    Ref<Image> _glow;
    Ref<DelayedCall> _blinking;
    bool _isLit = true;
};

} // namespace utils
