// The friends that the server makes up, so that somebody who plays alone can use everything that takes a friend.
#pragma once

#include "server/Catalogue.h"
#include "server/store/Store.h"

namespace server {

/// Does nothing once the network has members.
void seedFictionalFriends(Transaction& store, const Catalogue& catalogue);

} // namespace server
