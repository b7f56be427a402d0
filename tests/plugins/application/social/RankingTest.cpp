/*
 * Covers two uses of the weekly score: paging through ranked friends and noticing when the player
 * overtakes one. Pages are requested by event and come back through a callback, while an
 * overtaking is announced by an event of its own. Both work on scores held in the models, so the
 * tests fill those directly and no server reply is involved.
 */
#include "plugins/application/commands/events/TournamentEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelRanking.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

Ref<MyUserVo> scoring(int weekRanking) {
    const auto user = make<MyUserVo>();
    user->weekRanking = weekRanking;
    return user;
}

struct Ranking : GameTest {
    std::vector<RankingPage> pages;
    // Pages are appended, so their number also shows which requests were answered.
    Callback<RankingPage> keepPage = [this](const RankingPage& page) { pages.push_back(page); };
};

TEST_F(Ranking, FriendsPagesGoByTenInScoreOrder) {
    // The general ranking gives this callback nothing; only the friends request answers, with an
    // empty page 1 of 1.
    raise(TournamentEvent::GET_NEXT_FRIEND_PAGE, ModelRanking::RANKING_GENERAL, keepPage);
    raise(TournamentEvent::GET_NEXT_FRIEND_PAGE, ModelRanking::RANKING_FRIENDS, keepPage);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::tuple(pages[0].users.size(), pages[0].page, pages[0].maxPage), std::tuple(0u, 1, 1));

    Users ranked;
    // Scores are added from lowest to highest, so the expected order can only come from sorting.
    for (int score = 1; score <= 25; ++score)
        ranked.push_back(scoring(score));
    model<ModelRanking>().setOldUsers(ranked);
    model<MyUserModel>().myVOFriends.emplace();
    // After the reset the next page is number 1, counted from 0. It therefore skips the ten best,
    // scores 25 to 16, and starts at score 15 in position 11. With 25 users at ten a page there
    // are 3 pages.
    raise(TournamentEvent::RESET_RANKING_PAGE);
    raise(TournamentEvent::GET_NEXT_FRIEND_PAGE, ModelRanking::RANKING_FRIENDS, keepPage);
    const RankingPage& second = pages.at(1);
    EXPECT_EQ(std::tuple(second.users.size(), second.page, second.nbPerPage, second.maxPage),
              std::tuple(10u, 1, 10, 3));
    EXPECT_EQ(second.users.front()->weekRanking, 15);
    EXPECT_EQ(second.users.front()->positionWeek, 11);
    EXPECT_EQ(second.users.back()->weekRanking, 6);
}

TEST_F(Ranking, APlayerOvertakesTheBestFriendBelowTheNewScore) {
    std::vector<int> passed;
    context->eventDispatcher().addEventListener(
        WhiskoraUserEvent::PASSED_FRIEND,
        [&](const Ref<MyUserVo>& friendPassed, const Ref<MyUserVo>&) { passed.push_back(friendPassed->weekRanking); });
    MyUserModel& user = model<MyUserModel>();
    // The player goes from 10 to 15. In the first round both 12 and 14 are passed but only 14, the
    // best, is reported; 8 was already behind. In the second round nobody lies between 10 and 15,
    // so no event is raised.
    for (const std::vector<int>& scores : {std::vector{8, 12, 14}, std::vector{8, 20}}) {
        user.myUser->weekRanking = 10;
        user.myVOFriends.emplace();
        for (const int score : scores)
            user.myVOFriends->push_back(scoring(score));
        // The argument is the gain, not the new score: the handler adds 5 to the user's weekly
        // ranking.
        raise(WhiskoraUserEvent::VERIF_PASS_FRIEND, 5);
        EXPECT_EQ(user.myUser->weekRanking, 15);
    }
    EXPECT_THAT(passed, ElementsAre(14));
}

} // namespace
} // namespace game
