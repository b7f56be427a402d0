#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class Node;
}

namespace game {

/// What the phone's advert stand-in shows: a poster of the game's own art, centred on the screen.
Ref<Node> drawAdvertCard();

} // namespace game
