// Lets the server name the platform and the rules unqualified.
#pragma once

namespace platform {}
namespace rules {}

namespace server {

using namespace platform;
using namespace rules;

} // namespace server
