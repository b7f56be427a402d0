/*
 * Fetches the friend list into the player model and works out whom a new weekly score overtakes.
 * The first request calls the server, and later ones are answered from the model, filtered for
 * each request. VerifPassFriendCommand uses the same list and, when there is none yet, asks for it
 * over the event bus and goes on once it arrives.
 */
#include "plugins/application/commands/friends/FriendCommands.h"

#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/friends/FriendsFilters.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/loader/FacebookPictLoader.h"

#include <algorithm>

namespace game {
namespace {

// Fields that are copied from a server entry; anything else in the entry is ignored.
constexpr std::string_view FRIEND_FIELDS[] = {"firstname",   "auid",        "nid",          "picture", "lastname",
                                              "position",    "oldPosition", "dateRegister", "medals",  "map",
                                              "currentBoss", "fbuid",       "weekRanking",  "draws",   "defeats",
                                              "victories",   "rank",        "ranking",      "cards"};

Ref<MyUserVo> readFriend(const Value& entry) {
    // Zero medals are the default, which an entry's own medals replace as a whole. Null fields are
    // left out of the record.
    Value record = Value::record({{"medals", Value::record({{"gold", 0}, {"silver", 0}, {"bronze", 0}})}});
    for (const std::string_view field : FRIEND_FIELDS)
        if (!entry[field].isNullish())
            record.set(field, entry[field]);
    return MyUserVo::read(record);
}

} // namespace

void GetUserFriendsCommand::execute(const Ref<IFriendsFilter>& filter) {
    if (Config::accountType() == ModelParameters::ACCOUNT_DID)
        return;
    _filter = filter;
    const MyUserModel& user = inject<MyUserModel>();
    if (user.myVOFriends)
        return answer();
    // The account id is bound now, so that the reply can be matched with the account that asked.
    callOrFail(ServicesList::GET_FRIENDS, callback(&GetUserFriendsCommand::onFriends, user.myUser->auid),
               callback(&GetUserFriendsCommand::onFailed), {NO_SYNC});
}

void GetUserFriendsCommand::onFriends(int auid, const Value& entries) {
    MyUserModel& user = inject<MyUserModel>();
    // The account changed while the call was under way, so the list belongs to someone else and is
    // dropped without an answer.
    if (auid != user.myUser->auid)
        return;
    if (!FacebookPictLoader::isInitialized())
        FacebookPictLoader::initialize(static_cast<int>(entries.size()));

    // Created even when the reply is empty, so a player without friends is not fetched again.
    Users& friends = user.myVOFriends.emplace();
    for (const Value& entry : entries.items()) {
        const Ref<MyUserVo> record = readFriend(entry);
        // The count keeps an id that is already known from being added twice.
        if (entry["gameFriend"].truthy() && std::ranges::count(user.gameFriends, record->auid) == 0)
            user.gameFriends.push_back(record->auid);
        // The player's own entry is left out, or the player would appear as a friend.
        if (record->auid != auid)
            friends.push_back(record);
    }
    answer();
}

void GetUserFriendsCommand::onFailed() {
    // A filtered list is for a picker, which the player awaits behind the overlay.
    if (_filter)
        hideLoading();
}

void GetUserFriendsCommand::answer() {
    // A copy, so that a listener may replace the model's list while the event is being handled.
    const Users friends = *inject<MyUserModel>().myVOFriends;
    dispatch(WhiskoraUserEvent::SEND_USER_FRIENDS, _filter ? _filter->filter(friends) : friends);
    dispatch(WhiskoraUserEvent::USER_FRIENDS_READY);
}

void VerifPassFriendCommand::execute(int points) {
    _points = points;
    if (inject<MyUserModel>().myVOFriends)
        return addPoints();
    // Listening comes before asking, so no answer can be missed. Even an answer filtered for
    // someone else will do, as addPoints reads the whole list from the model.
    listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &VerifPassFriendCommand::addPoints);
    dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, nullptr);
}

void VerifPassFriendCommand::addPoints() {
    const MyUserModel& user = inject<MyUserModel>();
    // The old score must be read before the points are added, as it is the lower bound of the
    // search.
    int scoreToBeat = user.myUser->weekRanking;
    user.myUser->weekRanking += _points;

    Ref<MyUserVo> passed;
    for (const Ref<MyUserVo>& each : user.myVOFriends.value_or(Users{})) {
        // Raising the bound with each match leaves the highest friend passed, in whatever order
        // they come. From 100 with 50 points, friends at 120, 140 and 150 give 140; the one at 150
        // is level, not passed.
        if (each->weekRanking > scoreToBeat && each->weekRanking < user.myUser->weekRanking) {
            passed = each;
            scoreToBeat = each->weekRanking;
        }
    }
    if (passed)
        dispatch(WhiskoraUserEvent::PASSED_FRIEND, passed, Ref(user.myUser));
}

} // namespace game
