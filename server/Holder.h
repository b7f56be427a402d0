// Who stands behind an address, for every count that the server keeps by address: one machine is commonly given a
// whole IPv6 network of 64 bits, so its addresses count as one holder.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// The part of an address that one holder has to itself: an IPv6 address's network of 64 bits ("20010db8…::/64"),
/// the IPv4 address inside a mapped one, or an IPv4 address as it is.
std::string holderOf(std::string_view address);

} // namespace server
