/*
 * Joins the server's list of friends already asked with the invitations the game remembers, and
 * sends a new request by up to three paths. Both directions use the kind's purpose as the key into
 * ModelInvits: what send() stores there for friends who do not play is what onAnswer() later adds
 * to the list.
 */
#include "plugins/application/commands/lottery/FriendRequests.h"

#include "fw/tools/text/GetTrad.h"
#include "platform/data/Strings.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/MyUserModel.h"

#include <algorithm>

namespace game {

void ListFriendRequestsCommand::list(const FriendRequestKind& kind, const Callback<Value>& onList) {
    _purpose = kind.purpose;
    _onList = onList;
    callOrFail(kind.listCall, callback(&ListFriendRequestsCommand::onAnswer),
               callback(&ListFriendRequestsCommand::onFailed));
}

// Builds a fresh list, server entries first: [10, 11] from the server and a remembered 12 give
// [10, 11, 12]. An id found on both sides stays in twice.
void ListFriendRequestsCommand::onAnswer(const Value& answer) {
    Value asked = Value::list();
    for (const Value& entry : answer.items())
        asked.push(entry);
    for (const std::string& nid : inject<ModelInvits>().getInvits(_purpose))
        asked.push(nid);
    _onList(asked);
}

void ListFriendRequestsCommand::onFailed() {
    // Whoever waits behind the overlay goes on, with the invitations that the game itself remembers.
    onAnswer(Value::list());
}

// With ids "1,2,3", where 1 is a registered friend, 2 a friend without a registration date and 3
// nobody's id, players becomes [1] and others "2".
SendFriendRequestsCommand::Split SendFriendRequestsCommand::split(const Users& friends, const std::string& ids) {
    Split result;
    for (const std::string& id : platform::split(ids, ",")) {
        const auto found = std::ranges::find_if(friends, [&](const Ref<MyUserVo>& user) { return user->nid == id; });
        if (found == friends.end())
            continue;
        if (!(*found)->dateRegister.empty())
            result.players.push_back(id);
        else
            result.others += (result.others.empty() ? "" : ",") + id;
    }
    return result;
}

void SendFriendRequestsCommand::send(const FriendRequestKind& kind, const std::string& ids) {
    const Split chosen = split(inject<MyUserModel>().myVOFriends.value_or(Users{}), ids);
    // The ids travel as a single argument that holds a list, not as one argument each.
    if (!chosen.players.empty())
        call(kind.sendCall, {}, {}, Value::List(1, Value(chosen.players)));
    // The social network gets the ids unsplit, so the invitation goes out even when the friends
    // are not loaded and split() finds nobody.
    WhiskoraInviteVO invite(ids, GetTrad::getString(kind.message));
    invite.insightType = kind.insightType;
    invite.type = kind.purpose;
    dispatch(FacebookEvent::INVITE, invite, Callback<Value>{}, true);
    if (!chosen.others.empty())
        inject<ModelInvits>().addInvit({.friends = chosen.others, .filter = kind.purpose});
}

} // namespace game
