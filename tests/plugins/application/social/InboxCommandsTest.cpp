/*
 * Follows letters from the server's reply into the inbox model, out to listeners, and through
 * their acceptance. A refresh replaces the held requests and announces the update; accepting sends
 * the chosen ids in one batch and changes the model only after the server agrees. The fixture
 * records both the events and the lists sent, so the tests can tell a silent failure from an
 * announced change.
 */
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The recipient is the fixture's player, auid 7. A sender of 0 stands for no player at all.
Value letter(const std::string& id, int from, const std::string& type) {
    return Value::record({{"id", id}, {"from", from}, {"to", 7}, {"type", type}});
}

struct InboxCommands : GameTest {
    InboxCommands() {
        Config::setText("accountType", "Facebook");
        model<MyUserModel>().myUser->auid = 7;
        // The friend list must be present before a refresh: UPDATE_INBOX then goes straight to
        // getInbox instead of loading friends first. Otto, auid 8, is the one sender who can be
        // recognised.
        model<MyUserModel>().myVOFriends.emplace();
        const auto otto = make<MyUserVo>();
        otto->auid = 8;
        model<MyUserModel>().myVOFriends->push_back(otto);
        overhear(WhiskoraUserEvent::INBOX_UPDATED, WhiskoraUserEvent::UPDATE_USER);
        context->eventDispatcher().addEventListener(
            WhiskoraUserEvent::SEND_INBOX, [this](const InBoxRequests& sent) { answers.push_back(idsOf(sent)); });
    }

    // Flattens each request to one line, for example "a cheeseGift from a friend"; the suffix
    // appears only when the sender was resolved to a user.
    static std::vector<std::string> idsOf(const InBoxRequests& requests) {
        std::vector<std::string> ids;
        for (const InBoxRequest& request : requests)
            ids.push_back(request.id + " " + request.type + (request.from ? " from a friend" : ""));
        return ids;
    }

    std::vector<std::vector<std::string>> answers;
};

TEST_F(InboxCommands, ARefreshReadsTheKindsAndTheSendersAndADeviceAccountHasNone) {
    // Asked before any refresh, the inbox answers with an empty list instead of staying silent.
    raise(WhiskoraUserEvent::GET_INBOX, false);
    raise(WhiskoraUserEvent::UPDATE_INBOX);
    // The part of the type after the bar is cut off, so "cheeseGift|3" reads as cheeseGift. Sender
    // 99 is not among the friends and stays unresolved, and an unknown type is kept as it came.
    takeCall("getInbox")
        .answer(Value::list(
            {letter("a", 8, "cheeseGift|3"), letter("b", 0, "giveToken"), letter("c", 99, "somethingNew")}));
    raise(WhiskoraUserEvent::GET_INBOX, false);
    // With true, the answer is a single tutorial letter made for the occasion. The model is not
    // touched and still holds its three.
    raise(WhiskoraUserEvent::GET_INBOX, true);
    EXPECT_THAT(answers,
                ElementsAre(IsEmpty(), ElementsAre("a cheeseGift from a friend", "b giveToken", "c somethingNew"),
                            ElementsAre("ftu giveLoad")));
    EXPECT_EQ(model<ModelInBox>().requests->size(), 3u);

    // A device account sends no request but still announces the update, and the letters already
    // held remain.
    Config::setText("accountType", "Did");
    heard.clear();
    raise(WhiskoraUserEvent::UPDATE_INBOX);
    EXPECT_TRUE(calls.empty());
    EXPECT_THAT(heard, ElementsAre("WhiskoraUserEvent.inboxUpdated"));
    EXPECT_EQ(model<ModelInBox>().requests->size(), 3u);
}

TEST_F(InboxCommands, AcceptingPaysOnceTheServerAgreesAndRefreshesWhatItChanged) {
    model<ModelData>().bonuses = {make<BonusVo>(1, 2, 10, 0, 7)};
    raise(WhiskoraUserEvent::UPDATE_INBOX);
    takeCall("getInbox")
        .answer(Value::list({letter("a", 8, "cheeseGift"), letter("b", 0, "giveToken"), letter("c", 8, "askToken")}));
    // A copy is taken because accepting removes letters from the model's own list.
    const InBoxRequests all = *model<ModelInBox>().requests;

    heard.clear();
    raise(WhiskoraUserEvent::VALIDATE_INBOX, InBoxRequests{all[2]});
    // A failed call must leave all three letters in place and raise nothing, so the same letter
    // can be accepted again below.
    takeCall("validateInboxBatch").fail("down");
    EXPECT_EQ(model<ModelInBox>().requests->size(), 3u);
    EXPECT_TRUE(heard.empty());

    raise(WhiskoraUserEvent::VALIDATE_INBOX, InBoxRequests{all[2]});
    takeCall("validateInboxBatch").answer(true);
    EXPECT_THAT(heard, ElementsAre("WhiskoraUserEvent.inboxUpdated"));
    // Answering askToken gives the player nothing, so no bonuses are fetched.
    EXPECT_TRUE(calls.empty());

    heard.clear();
    raise(WhiskoraUserEvent::VALIDATE_INBOX, InBoxRequests{all[0], all[1]});
    const Call validation = takeCall("validateInboxBatch");
    // The ids travel as one list inside the argument list, not as separate arguments.
    EXPECT_EQ(validation.arguments, Value::list({Value::list({"a", "b"})}));
    validation.answer(true);
    EXPECT_THAT(heard, ElementsAre("WhiskoraUserEvent.inboxUpdated"));
    EXPECT_THAT(*model<ModelInBox>().requests, IsEmpty());
    // The gifts are followed by a reading of the bonuses. updateUser is heard only once that reply
    // has set bonus 1 to 4.
    takeCall("getBonuses").answer(Value::list({Value::record({{"iid", 1}, {"currentValue", 4}})}));
    EXPECT_EQ(model<ModelData>().getBonusById(1)->currentValue, 4);
    EXPECT_THAT(heard, ElementsAre("WhiskoraUserEvent.inboxUpdated", "updateUser"));
}

} // namespace
} // namespace game
