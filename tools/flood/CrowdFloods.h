// The floods of the worker threads from a crowd of addresses, 127.3.0.1 and up: portraits fetched, new names signed
// up, a map's burst of friends' portraits from several games behind one address, and stops under a sign-up flood.
// Each times, besides the honest getUser, an honest sign-in and portrait from 127.0.0.5, quiet and during the flood.
#pragma once

#include "tools/flood/Kinds.h"

namespace flood {

std::unique_ptr<Flooding> startCrowdPortraits(const Target& target);
std::unique_ptr<Flooding> startCrowdCalls(const Target& target);
std::unique_ptr<Flooding> startSignUps(const Target& target);
std::unique_ptr<Flooding> startMapPortraits(const Target& target);
std::unique_ptr<Flooding> startStops(const Target& target);

} // namespace flood
