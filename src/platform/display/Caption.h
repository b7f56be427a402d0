// Words that have become part of a picture. They are kept beside it so that a text can still be found on screen.
#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace platform {

struct Caption {
    std::string text;
    Rect bounds;
};

} // namespace platform
