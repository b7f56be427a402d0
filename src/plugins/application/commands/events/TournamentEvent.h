#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/RankingPage.h"

namespace game {

/// The ranking pages and the time to the next tournament.
struct TournamentEvent : BasicEvent {
    static constexpr EventType<> GET_TOURNAMENT_TIME{"TournamentEvent.getTournamentTime"};
    /// "general" or "friends", and who gets the page.
    static constexpr EventType<std::string, Callback<RankingPage>> GET_PREV_FRIEND_PAGE{
        "TournamentEvent.getPrevFriendPage"};
    static constexpr EventType<std::string, Callback<RankingPage>> GET_NEXT_FRIEND_PAGE{
        "TournamentEvent.getNextFriendPage"};
    static constexpr EventType<> RESET_RANKING_PAGE{"TournamentEvent.resetRankingPage"};
    static constexpr EventType<> RELANCE_PLAYER{"TournamentEvent.relance"};

    static void map(CommandMap& commandMap);
};

} // namespace game
