/*
 * Asks for the player's friends by event and compares the ids in each answer. The first request
 * goes to the server and fills the user model; later ones are served from that list, narrowed by
 * an optional filter. The account type decides whether anything is asked at all. Since the
 * fixture's listener appends each answer, the tests check both the content and the number of
 * answers.
 */
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/friends/FriendsFilters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"
#include "utils/loader/FacebookPictLoader.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

struct FriendList : GameTest {
    FriendList() {
        Config::setText("accountType", "Facebook");
        model<MyUserModel>().myUser->auid = 7;
        // Only the nids are kept, in the order received, so an expectation also covers order and
        // duplicates.
        context->eventDispatcher().addEventListener(WhiskoraUserEvent::SEND_USER_FRIENDS, [this](const Users& users) {
            std::vector<std::string> nids;
            for (const Ref<MyUserVo>& user : users)
                nids.push_back(user->nid);
            answers.push_back(nids);
        });
    }

    void ask(const Ref<IFriendsFilter>& filter = nullptr) { raise(WhiskoraUserEvent::GET_USER_FRIENDS, filter); }

    std::vector<std::vector<std::string>> answers;
};

TEST_F(FriendList, TheFirstLoadIsKeptWithoutThePlayerAndSizesThePictures) {
    ask();
    // The reply holds friend 8 twice, the player's own record (auid 7) and a friend with auid 0
    // whose medals are incomplete.
    takeCall("getFriends")
        .answer(
            Value::list({Value::record({{"auid", 8}, {"nid", "100002"}, {"gameFriend", true}}),
                         Value::record({{"auid", 7}, {"nid", "100001"}, {"gameFriend", true}}),
                         Value::record({{"auid", 8}, {"nid", "100002"}, {"gameFriend", true}}),
                         Value::record({{"auid", 0}, {"nid", "100003"}, {"medals", Value::record({{"gold", 2}})}})}));
    // The second request must find the kept list and send no call, yet still produce a full
    // answer.
    ask();
    EXPECT_TRUE(calls.empty());
    EXPECT_THAT(answers,
                ElementsAre(ElementsAre("100002", "100002", "100003"), ElementsAre("100002", "100002", "100003")));
    const MyUserModel& user = model<MyUserModel>();
    // Unlike the answers, this list of auids has no duplicates, still contains the player's own 7,
    // and leaves out the entry with auid 0.
    EXPECT_THAT(user.gameFriends, ElementsAre(8, 7));
    // Missing medals are filled with zeros, while a gold count that was sent survives.
    EXPECT_EQ(user.myVOFriends->at(0)->medals, Value::record({{"gold", 0}, {"silver", 0}, {"bronze", 0}}));
    EXPECT_EQ(user.myVOFriends->at(2)->medals["gold"], 2);
    EXPECT_TRUE(FacebookPictLoader::isInitialized());
}

TEST_F(FriendList, FiltersLeaveOutTheFriendsAlreadyAskedWhateverTheFormOfTheirIds) {
    Config::setText("accountType", "Did");
    ask();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(answers.empty());

    Config::setText("accountType", "Facebook");
    // An empty but present list counts as loaded, so the requests below are answered without a
    // server call.
    model<MyUserModel>().myVOFriends.emplace();
    for (const char* nid : {"123", "124", "125"}) {
        const auto each = make<MyUserVo>();
        each->nid = nid;
        model<MyUserModel>().myVOFriends->push_back(each);
    }
    BasicFilter::USER_FBUID = "125";
    // An empty exclusion list removes nobody, not even 125, the id set as the user's own. With 123
    // excluded, 125 goes too and only 124 is left.
    ask(make<BasicFilter>(Value::List{}));
    // The excluded id is a number here and text in the friend record, and the two must still
    // match.
    ask(make<BasicFilter>(Value::List{Value::record({{"fbuid", 123}})}));
    ask(make<TokensFilter>(Value::List{Value::record({{"fbuid", "124"}}), Value("123")}));
    ask();
    EXPECT_THAT(answers, ElementsAre(ElementsAre("123", "124", "125"), ElementsAre("124"), ElementsAre(),
                                     ElementsAre("123", "124", "125")));
}

} // namespace
} // namespace game
