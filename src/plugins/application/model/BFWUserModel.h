#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/BFWUserVO.h"

namespace game {

/// The account and its friends, as any of our games would know them.
class BFWUserModel : public Actor {
public:
    virtual Ref<BFWUserVO> user() const = 0;

    /// The friends who have a score this week, highest first by the named score.
    std::vector<Ref<BFWUserVO>> getFriendsSorted(std::string_view filter = "bestScoreWeek") const;

    std::vector<Ref<BFWUserVO>> friends;
};

} // namespace game
