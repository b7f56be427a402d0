// Whether the player has a screen to go on from: a control in sight that a touch reaches, and no cover or lock over
// the screen. An alert counts when answering it leads back to such a screen.
#pragma once

#include <string>

namespace play {

class Player;

/// Waits for a usable screen, answering each alert on the way by its first button. Says what it found, or throws
/// StepFailure with what stands in the way.
std::string awaitUsable(Player& player, double seconds);

} // namespace play
