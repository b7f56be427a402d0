#pragma once

#include "platform/events/EventType.h"

namespace platform {

class Object;

/// Raised synchronously by a stage for every node that joins or leaves its tree, parents first.
struct ViewEvent {
    static constexpr EventType<Object&> ENTERED{"ViewEvent.entered"};
    static constexpr EventType<Object&> LEFT{"ViewEvent.left"};
};

} // namespace platform
