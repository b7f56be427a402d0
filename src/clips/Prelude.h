// Lets the clip classes name the platform's classes unqualified.
#pragma once

namespace platform {}

namespace clips {
using namespace platform;
}
