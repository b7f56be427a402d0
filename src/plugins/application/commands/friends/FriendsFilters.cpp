/*
 * Removes friends from a copy of the list, so the caller's list stays whole and the order is kept.
 */
#include "plugins/application/commands/friends/FriendsFilters.h"

#include "plugins/application/model/vo/MyUserVo.h"

#include <algorithm>

namespace game {

Users AbstractFriendsFilter::filter(const Users& friends) const {
    Users kept = friends;
    std::erase_if(kept, [&](const Ref<MyUserVo>& user) { return drops(*user); });
    return kept;
}

bool BasicFilter::drops(const MyUserVo& user) const {
    return std::ranges::any_of(_requests, [&](const Value& request) {
        // Ids are compared as text. With no requests, nobody is dropped.
        return request["fbuid"].toText() == user.nid || user.nid == USER_FBUID;
    });
}

Value::List BasicFilter::asRequests(Value::List entries) {
    for (Value& entry : entries)
        if (entry.isText())
            entry = Value::record({{"fbuid", entry}});
    return entries;
}

} // namespace game
