// Says which step was running if the process crashes. The crash then goes on to a debugger or a sanitizer as usual.
#pragma once

#include <string_view>

namespace play {

void setCrashNote(std::string_view note);

} // namespace play
