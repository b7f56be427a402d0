// The floods of the social network's sign-in, each from a crowd of addresses: sign-ups under new names, sign-ins under
// the fictional members' names once the network is large, and guesses at one member's password. Each times the honest
// player's own sign-in, from 127.0.0.2, before and during the flood, and tells what the server let the crowd have.
#pragma once

#include "tools/flood/Kinds.h"

namespace flood {

std::unique_ptr<Flooding> startSignUpsFlood(const Target& target);
std::unique_ptr<Flooding> startFictionalSignInsFlood(const Target& target);
std::unique_ptr<Flooding> startGuessesFlood(const Target& target);

} // namespace flood
