// The on-screen console of debug runs, with the red square in the bottom left corner that shows and hides it.
#pragma once

#include "core/Prelude.h"

namespace utils {

struct InAppLogger {
    static void initialize(Stage& stage);
};

} // namespace utils
