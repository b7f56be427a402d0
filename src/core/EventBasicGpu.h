// The payload of the core components' events. It names the object that the event is about, whatever the display tree.
#pragma once

#include "core/Prelude.h"

namespace core {

struct EventBasicGpu {
    std::string type;
    Ref<Object> realTarget;
    Value data{};
    bool bubbles = false;

    EventBasicGpu clone() const { return *this; }
    std::string toString() const;
};

} // namespace core
