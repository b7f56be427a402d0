// Lets the framework, and through it the layers above, name the platform's classes unqualified.
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"
#include "platform/events/EventType.h"

namespace fw {
using namespace platform;
} // namespace fw
