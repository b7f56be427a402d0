// `whiskora-play`: runs an application without a window, under a script. README.md in this folder describes scripts.
#pragma once

#include "tools/play/Subject.h"

namespace play {

/// The whole program but its subject. Returns the exit code: 0 passed, 1 failed, 2 a faulty command line or script.
int main(int argc, const char* const* argv, Subject& subject);

} // namespace play
