/*
 * Ranks the friends by a named score, on a copy, so the model's own list keeps its order.
 */
#include "plugins/application/model/BFWUserModel.h"

#include <algorithm>

namespace game {

std::vector<Ref<BFWUserVO>> BFWUserModel::getFriendsSorted(std::string_view filter) const {
    std::vector<Ref<BFWUserVO>> sorted = friends;
    // The weekly score decides who stays, even when `filter` names another.
    std::erase_if(sorted, [](const Ref<BFWUserVO>& each) { return !each->others["bestScoreWeek"].isNumber(); });
    std::ranges::stable_sort(sorted, std::greater{},
                             [&](const Ref<BFWUserVO>& each) { return each->others[filter].toNumber(); });
    return sorted;
}

} // namespace game
