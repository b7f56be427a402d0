#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class Node;
}

namespace game {

/// A gentle endless pulse of a node's scale, to draw the eye to a picture. Not a node itself.
class UIFtuEffect : public Object {
public:
    explicit UIFtuEffect(const Ref<Node>& target, double scaleEnd = 1.02, double delay = 0.5);

protected:
    void setUp() override;
    /// Stops the pulse and gives the node back its scale, even in mid-leg.
    void tearDown() override;

private:
    void leg();

    Weak<Node> _target;
    double _baseScale;
    double _scaleEnd;
    double _delay;
};

} // namespace game
