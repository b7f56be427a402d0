// Takes raw pointer input, in stage coordinates, to the nodes it is meant for.
#pragma once

#include "platform/display/Touch.h"

#include <map>
#include <optional>
#include <vector>

namespace platform {

class TouchRouter {
public:
    /// The id of the mouse; fingers have others.
    static constexpr int MOUSE = 0;

    void press(Point position, int id = MOUSE);
    /// Without a press before it, this only tells where the mouse hovers.
    void move(Point position, int id = MOUSE);
    void release(Point position, int id = MOUSE);
    void tap(Point position);
    void turnWheel(Point position, Point steps);

    /// The node that a press there would go to; null while the stage takes no touches.
    static Node* targetAt(Point position);
    /// Whether the mouse is over a node that asks for the hand, or inside one that does.
    bool wantsHandCursor() const;

private:
    struct Finger {
        Point position;
        /// The target and its ancestors as they were last seen on a stage. They hear the touch out even when the
        /// target is taken away under the finger.
        std::vector<Weak<Node>> chain;
    };

    void advance(int id, TouchPhase phase, Point position);
    void reportPinch(int movedId, Point previousPosition);

    std::map<int, Finger> _fingers;
    std::optional<Point> _mousePosition;
};

} // namespace platform
