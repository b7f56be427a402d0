// `whiskora-bench`: starts the real game without a window, drives it by touches as a script would, and measures its
// frames, its memory and its idle cost against a bare window's. It prints one "name value" line a figure.
#pragma once

#include "platform/device/LaunchOptions.h"

namespace bench {

/// Returns the exit code.
int run(const platform::LaunchOptions& options);

} // namespace bench
