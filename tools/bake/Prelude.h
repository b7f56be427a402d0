// Lets the baker name the platform's classes unqualified.
#pragma once

namespace platform {}

namespace bake {
using namespace platform;
}
