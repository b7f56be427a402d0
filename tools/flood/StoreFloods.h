// The floods of what costs a stranger nothing: new accounts from one address, a star of new accounts that lose to one
// account, and trades proposed to one player by many. Each does its work when started, on the measuring side's loop,
// and its figures tell what the server let it have.
#pragma once

#include "tools/flood/Kinds.h"

namespace flood {

std::unique_ptr<Flooding> startAccountsFlood(const Target& target);
std::unique_ptr<Flooding> startStarFlood(const Target& target);
std::unique_ptr<Flooding> startTradesFlood(const Target& target);

} // namespace flood
