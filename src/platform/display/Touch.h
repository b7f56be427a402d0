// Touches and gestures as nodes hear of them. The mouse's left button is a finger like any other.
#pragma once

#include "platform/display/Node.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage coordinates.
    Point position{};
    Point previousPosition{};
    /// The node hit at the press, which keeps the touch until the release; the stage when there was none.
    Ref<Node> target{};

    Point positionIn(const Node& space) const { return space.globalToLocal(position); }
    Point movement() const { return position - previousPosition; }
};

struct Pinch {
    /// The distance between the fingers over what it was at the last report: above 1 to zoom in.
    double ratio = 1;
    /// In stage coordinates.
    Point center{};
    /// A turn of the wheel is a whole gesture: no touch began before it and none will end after it.
    bool byWheel = false;
};

struct Wheel {
    /// Notches: positive away from the user, and to the right.
    Point steps{};
    /// In stage coordinates.
    Point position{};
};

struct TouchEvent {
    /// Every phase of a touch. It bubbles from the target to the stage, along a chain fixed before the first listener
    /// runs. On each node it is followed by the one of the next three that fits its phase.
    static constexpr EventType<Touch> TOUCH{"touch"};
    static constexpr EventType<Touch> BEGAN{"touchBegan"};
    static constexpr EventType<Touch> MOVED{"touchMoved"};
    /// Wherever the finger is lifted.
    static constexpr EventType<Touch> ENDED{"touchEnded"};

    /// To the innermost listener under exactly two fingers, or under the pointer when the wheel turns.
    static constexpr EventType<Pinch> PINCH{"pinch"};
    /// To the innermost listener under the pointer, unless a node there listens for PINCH.
    static constexpr EventType<Wheel> WHEEL{"wheel"};
};

} // namespace platform
