/*
 * Fetches, serves and accepts inbox requests, with ModelInBox as the shared copy.
 * UpdateInBoxCommand fills that copy, GetInBoxCommand answers from it without a remote call, and
 * ValidateInBoxCommand removes entries once the server has answered. SetInboxRequestCommand goes
 * the other way and writes to friends. INBOX_UPDATED follows a fetch and an acceptance alike.
 */
#include "plugins/application/commands/inbox/InBoxCommands.h"

#include "platform/data/Strings.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"

#include <algorithm>

namespace game {
namespace {

// Accepting one of these leads to a full user refresh; for other types none is sent.
constexpr std::string_view TYPES_THAT_CHANGE_THE_USER[] = {
    ModelInBox::REQUEST_TYPE_GIVE_LOAD, ModelInBox::REQUEST_TYPE_SPONSOR, ModelInBox::REQUEST_TYPE_MAP_SPONSOR,
    ModelInBox::REQUEST_TYPE_GIVE_TOKEN};

/// The host has no account, and must not be taken for a friend who has none either.
Ref<MyUserVo> correspondent(const MyUserModel& user, const Value& auid) {
    return auid.toInt() > 0 ? user.getFriendById(auid.toInt()) : nullptr;
}

// The type may carry more after a bar: "gift|12" is kept as "gift".
InBoxRequest readRequest(const MyUserModel& user, const Value& entry) {
    return {.from = correspondent(user, entry["from"]),
            .to = correspondent(user, entry["to"]),
            .type = split(entry["type"].toText(), "|").front(),
            .id = entry["id"].toText()};
}

} // namespace

void UpdateInBoxCommand::execute() {
    const MyUserModel& user = inject<MyUserModel>();
    // Remembered so that onInbox can tell whether the answer still concerns this user.
    _auid = user.myUser->auid;
    if (Config::accountType() == ModelParameters::ACCOUNT_DID) {
        dispatch(WhiskoraUserEvent::INBOX_UPDATED, {});
    } else if (user.myVOFriends) {
        fetch();
    } else {
        // readRequest finds correspondents among the friends, so these are loaded first; the
        // listener goes in before the question is asked.
        listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &UpdateInBoxCommand::fetch);
        dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, nullptr);
    }
}

void UpdateInBoxCommand::fetch() {
    call(ServicesList::GET_INBOX, callback(&UpdateInBoxCommand::onInbox));
}

void UpdateInBoxCommand::onInbox(const Value& entries) {
    const MyUserModel& user = inject<MyUserModel>();
    // The user changed while the call was out, so this inbox belongs to someone else and is
    // dropped.
    if (_auid != user.myUser->auid)
        return;
    InBoxRequests requests;
    for (const Value& entry : entries.items())
        requests.push_back(readRequest(user, entry));
    inject<ModelInBox>().requests = requests;
    dispatch(WhiskoraUserEvent::INBOX_UPDATED, requests);
}

void GetInBoxCommand::execute(bool forTutorial) {
    // The scripted gift is built here and not put into ModelInBox. When nothing has been fetched
    // yet, the other branch sends an empty list.
    const InBoxRequests scripted{{.type = ModelInBox::REQUEST_TYPE_GIVE_LOAD, .id = InBoxRequest::TUTORIAL_ID}};
    dispatch(WhiskoraUserEvent::SEND_INBOX,
             forTutorial ? scripted : inject<ModelInBox>().requests.value_or(InBoxRequests{}));
}

void ValidateInBoxCommand::execute(const InBoxRequests& requests) {
    // Kept for the callbacks, which still need the types and ids when the answer comes.
    _requests = requests;
    Value ids = Value::list();
    for (const InBoxRequest& request : requests)
        ids.push(request.id);
    // The ids travel as one argument that is a list: 3 and 5 go out as [[3, 5]], not as two
    // arguments.
    call(ServicesList::VALIDATE_INBOX, callback(&ValidateInBoxCommand::onValidated), {}, Value::List(1, ids));
}

bool ValidateInBoxCommand::holds(std::string_view type) const {
    return std::ranges::count(_requests, type, &InBoxRequest::type) > 0;
}

void ValidateInBoxCommand::onValidated() {
    ModelInBox& inbox = inject<ModelInBox>();
    for (const InBoxRequest& request : _requests)
        inbox.deleteRequest(request.id);
    // A cheese gift changes the bonuses, so these are fetched first and onBonuses then refreshes
    // the user; the inbox event below does not wait for that.
    if (holds(ModelInBox::REQUEST_TYPE_CHEESE_GIFT))
        call(ServicesList::GET_BONUS, callback(&ValidateInBoxCommand::onBonuses));
    else
        refreshUser();
    dispatch(WhiskoraUserEvent::INBOX_UPDATED, inbox.requests.value_or(InBoxRequests{}));
}

void ValidateInBoxCommand::onBonuses(const Value& entries) {
    // Entries whose iid matches no known bonus are skipped.
    for (const Value& entry : entries.items())
        if (const Ref<BonusVo> bonus = inject<ModelData>().getBonusById(entry["iid"].toInt()))
            bonus->currentValue = entry["currentValue"].toInt();
    refreshUser();
}

void ValidateInBoxCommand::refreshUser() {
    // One refresh is sent, however many of the accepted requests call for it.
    if (std::ranges::any_of(TYPES_THAT_CHANGE_THE_USER, [&](std::string_view type) { return holds(type); }))
        dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
}

void SetInboxRequestCommand::execute(const std::string& method, const std::string& ids, const Callback<>& onSent) {
    // "4,9" becomes a single list argument holding "4" and "9".
    call(method, onSent, {}, Value::List(1, Value::listOf(split(ids, ","))));
}

} // namespace game
