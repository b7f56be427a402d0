#pragma once

#include "platform/mvc/Actor.h"
#include "platform/time/WallClock.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The players of the weekly ranking, and the pages of it that are open.
class ModelRanking : public Actor {
public:
    static constexpr int USER_PER_PAGE = 10;
    static constexpr const char* RANKING_GENERAL = "general";
    static constexpr const char* RANKING_FRIENDS = "friends";

    /// Those who have a score.
    const Users& oldUsers() const { return _oldUsers; }
    void setOldUsers(Users users) { replace(_oldUsers, std::move(users)); }
    /// Those who are listed after them.
    const Users& newUsers() const { return _newUsers; }
    void setNewUsers(Users users) { replace(_newUsers, std::move(users)); }

    int currentGeneralPage = 0;
    int currentFriendsPage = 0;
    /// When a list was last assigned, in milliseconds.
    std::int64_t lastUpdate = 0;

private:
    void replace(Users& list, Users users) {
        list = std::move(users);
        lastUpdate = WallClock::nowMs();
    }

    Users _oldUsers;
    Users _newUsers;
};

} // namespace game
