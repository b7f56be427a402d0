#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"

namespace game {

/// Who was invited in the last 24 hours, by purpose. The server knows this only of friends who play, so the game keeps
/// its own record, in the account's encrypted store.
class ModelInvits : public Actor {
public:
    static constexpr const char* FILTER_NONE = "ModelInvits.filterNone";
    static constexpr const char* FILTER_UNLOCK_MAP = "ModelInvits.filterUnlockMap";
    static constexpr const char* FILTER_CHEESE_GIFTS = "ModelInvits.filterCheeseGift";
    static constexpr const char* FILTER_ASK_TOKEN = "ModelInvits.filterAskToken";

    /// Social ids, oldest invitation first.
    std::vector<std::string> getInvits(const std::string& filter = FILTER_NONE) const;
    /// Also drops the purpose's expired entries from the store.
    void addInvit(const InviteFriendsVO& vo);
};

} // namespace game
