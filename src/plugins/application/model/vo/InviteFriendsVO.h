#pragma once

#include <string>

namespace game {

/// Friends chosen for one purpose.
struct InviteFriendsVO {
    /// Social ids joined by commas.
    std::string friends;
    /// One of the purposes of `ModelInvits`.
    std::string filter = "ModelInvits.filterNone";
};

} // namespace game
