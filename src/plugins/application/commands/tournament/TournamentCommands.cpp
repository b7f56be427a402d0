/*
 * Serves the friends' ranking page by page and passes on the time to the next tournament. Each
 * turn moves the page number kept in the ranking model, rebuilds the whole order from current
 * scores and statuses, and cuts one page out of it. Nothing of the order is cached, so a friend
 * who logs in can change place between two turns.
 */
#include "plugins/application/commands/tournament/TournamentCommands.h"

#include "fw/core/events/BFWTournamentEvent.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/ModelRanking.h"
#include "plugins/application/model/MyUserModel.h"

#include <algorithm>

namespace game {
namespace {

constexpr int PAGE_SIZE = ModelRanking::USER_PER_PAGE;
// The order in which players are shown: connected first, then in a game, then disconnected.
constexpr int STATUS_ORDER[] = {WhiskoraPlayer::CONNECTED, WhiskoraPlayer::INGAME, WhiskoraPlayer::DISCONNECTED};

// Pages count from 0. With pages of ten and 23 users, page 2 holds users 20 to 22 and the page
// count is (23 + 9) / 10 = 3. Both ends are clamped to the list, so a page number outside it, even
// a negative one, gives an empty page.
RankingPage pageOf(const Users& users, int page) {
    const int count = static_cast<int>(users.size());
    const auto startOf = [&](int number) { return users.begin() + std::clamp(number * PAGE_SIZE, 0, count); };
    return {Users(startOf(page), startOf(page + 1)), page, PAGE_SIZE, (count + PAGE_SIZE - 1) / PAGE_SIZE};
}

} // namespace

void GetPageRankPlayersCommand::turn(int step, const std::string& type, const Callback<RankingPage>& onPage) {
    if (type != ModelRanking::RANKING_FRIENDS)
        return;
    // The new number is stored in the model before the page is built, so the next turn starts from
    // it.
    const int page = inject<ModelRanking>().currentFriendsPage += step;
    const std::optional<Users>& friends = inject<MyUserModel>().myVOFriends;
    // Friends that have not been loaded give an empty page, with a page count of 1.
    callBack(onPage, friends ? pageOf(orderedUsers(*friends), page) : RankingPage{{}, page, PAGE_SIZE, 1});
}

Users GetPageRankPlayersCommand::orderedUsers(const Users& friends) const {
    // Statuses are refreshed first, because the grouping below relies on them.
    for (const Ref<MyUserVo>& each : friends)
        each->status = inject<ModelPlayers>().statusOf(each->auid);

    const ModelRanking& ranking = inject<ModelRanking>();
    Users byScore = ranking.oldUsers();
    std::ranges::stable_sort(byScore, std::greater{}, [](const Ref<MyUserVo>& user) { return user->weekRanking; });
    // Positions follow the score alone and are set before the grouping. If the best player is
    // offline and the second is connected, the second is listed first but keeps position 2.
    int position = 0;
    for (const Ref<MyUserVo>& user : byScore)
        user->positionWeek = ++position;

    Users ordered;
    // One pass per status keeps the score order within each group. A user with another status than
    // these three would not be listed.
    for (const int status : STATUS_ORDER)
        for (const Ref<MyUserVo>& user : byScore)
            if (user->status == status)
                ordered.push_back(user);
    // New users close the list and get no position here.
    ordered.insert(ordered.end(), ranking.newUsers().begin(), ranking.newUsers().end());
    return ordered;
}

void ResetRankingPage::execute() {
    ModelRanking& ranking = inject<ModelRanking>();
    ranking.currentFriendsPage = 0;
    ranking.currentGeneralPage = 0;
}

void GetTimeToNextTournamentCommand::execute() {
    call("getTimeToNextTournament", callback(&GetTimeToNextTournamentCommand::onTime));
}

void GetTimeToNextTournamentCommand::onTime(const Value& time) {
    dispatch(BFWTournamentEvent::TIME_RETRIEVED, time);
}

} // namespace game
