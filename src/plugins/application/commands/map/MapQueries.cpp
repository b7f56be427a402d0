/*
 * Answers questions about the player's place on the map from the user model; the list of sponsor
 * requests already sent comes through a service call instead. The sponsor query may have to wait:
 * with no friend list in the model it subscribes to the event that brings one and then asks for
 * it, and each path ends in the same filter.
 */
#include "plugins/application/commands/map/MapQueries.h"

#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/services/communication/ServicesList.h"
#include "plugins/application/statics/Config.h"

#include <algorithm>

namespace game {
namespace {

/// The server lists the account ids of the friends who agreed to sponsor the player's next zone.
constexpr const char* SPONSORS = "mapSponsor";

// An entry that is not a number is passed over, and an empty list gives false.
bool isSponsor(const Value& sponsors, int auid) {
    const auto& ids = sponsors.items();
    return std::any_of(ids.begin(), ids.end(), [auid](const Value& id) { return id.isNumber() && id.toInt() == auid; });
}

} // namespace

void GetMapInfos::execute(const Callback<int, int>& answer) {
    const MyUserVo& player = *inject<MyUserModel>().myUser;
    answer(player.map, player.currentBoss);
}

void GetFriendsByMap::execute(int mapId, const Callback<std::map<int, Users>>& answer) {
    callBack(answer, inject<MyUserModel>().getFriendsByMap(mapId));
}

void GetMapSponsor::execute(const Callback<std::vector<std::string>>& answer) {
    // Kept in a field because onFriends may run after this call has returned.
    _answer = answer;
    if (Config::accountType() == ModelParameters::ACCOUNT_DID)
        return onFriends({});
    const MyUserModel& user = inject<MyUserModel>();
    if (user.myVOFriends)
        return onFriends(*user.myVOFriends);
    // Subscribed before the request goes out, so that an answer sent during the dispatch is not
    // missed.
    listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &GetMapSponsor::onFriends);
    dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, Ref<IFriendsFilter>());
}

void GetMapSponsor::onFriends(const Users& friends) {
    const Value& sponsors = inject<MyUserModel>().myUser->others[SPONSORS];
    std::vector<std::string> ids;
    // Friends are matched by auid but reported by fbuid: with sponsors 7 and 9 and friends of auid
    // 9, 4 and 7, the answer holds the fbuid of 9, then that of 7.
    for (const Ref<MyUserVo>& friendRecord : friends) {
        if (isSponsor(sponsors, friendRecord->auid))
            ids.push_back(friendRecord->fbuid);
    }
    _answer(ids);
}

void GetMapSponsorRequest::execute(const Callback<Value>& answer) {
    call(ServicesList::GET_MAP_SPONSOR_REQUEST, answer);
}

} // namespace game
