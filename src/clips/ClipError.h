// What importing, navigating or converting a clip throws.
#pragma once

#include "core/Prelude.h"

#include <stdexcept>

namespace clips {

class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace clips
