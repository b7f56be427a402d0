// Floods of the gateway from a crowd of loopback addresses: new call names sent unsigned, signed requests whose
// arguments unfold to nearly all that a request may, requests sent a byte a second, and connections that say nothing.
// Each also counts how many calls a newcomer, from an address of its own each time, gets answered meanwhile.
#pragma once

#include "tools/flood/Kinds.h"

namespace flood {

/// 8 addresses pipeline unsigned requests of 16 calls, each call with a new name of 16 KB.
std::unique_ptr<Flooding> startNamesFlood(const Target& target);
/// 12 addresses, 32 connections each, pipeline signed requests of 16 calls that unfold to nearly 4 MB.
std::unique_ptr<Flooding> startDecodedFlood(const Target& target);
/// 12 addresses, 32 connections each, pipeline signed requests of 16 getUser calls and never read the answers.
std::unique_ptr<Flooding> startUnreadFlood(const Target& target);
/// 12 addresses, 32 connections each, send a request a byte a second, and connect again when they are closed.
std::unique_ptr<Flooding> startTrickleFlood(const Target& target);
/// 384 addresses each hold one connection that sends nothing, opened again when it is closed.
std::unique_ptr<Flooding> startSilentFlood(const Target& target);

} // namespace flood
