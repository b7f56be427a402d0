// Floods of the duel server from crowds of loopback addresses: links that never log in, links that log in and out,
// and one account that logs in again and again to start its allowances afresh.
#pragma once

#include "tools/flood/Kinds.h"

namespace flood {

/// 64 links from 4 addresses that never log in and send frames of every type there is.
std::unique_ptr<Flooding> startFrameTypesFlood(const Target& target);
/// 512 addresses hold one link each that never logs in, and open it again as soon as it is dropped.
std::unique_ptr<Flooding> startUnloggedCrowd(const Target& target);
/// 512 links from as many addresses, logged in with accounts that 52 addresses made, answering pings.
std::unique_ptr<Flooding> startLoggedCrowd(const Target& target);
/// 400 players online while 8 addresses log in and out 300 times a second.
std::unique_ptr<Flooding> startLoginChurn(const Target& target);
/// One account asks a victim for a duel, and another for rooms, logging in again after every few asks.
std::unique_ptr<Flooding> startRelogins(const Target& target);

} // namespace flood
