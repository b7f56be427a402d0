// Lets the game name the layers below it unqualified. Every header of the game includes this one.
#pragma once

#include "platform/events/Callback.h"
#include "platform/events/EventType.h"
#include "rules/Card.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {}
namespace core {}
namespace clips {}
namespace utils {}

namespace game {

using namespace platform;
using namespace rules;
using namespace fw;
using namespace core;
using namespace clips;
using namespace utils;

class MyUserVo;
using Users = std::vector<Ref<MyUserVo>>;

} // namespace game
