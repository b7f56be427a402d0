#pragma once

#include "plugins/application/model/vo/BFWUserVO.h"

namespace game {

/// The fields that Whiskora adds to an account, at the values of a new player.
struct PlayerProgress {
    int positionWeek = 0;
    int weekRanking = 0;
    int rank = 0;
    int status = 0; ///< presence on the duel server
    int position = 0;
    int oldPosition = 0;
    int victories = 0;
    int draws = 0;
    int defeats = 0;
    int cards = 0; ///< how many the player owns
    int gameFriend = 0;
    int lotteryTokens = 0;
    /// The tutorial's record: "step", "bonus", "nbView" and "complete".
    Value ftu = Value::record();
    int ranking = 0;
    int isChallenging = -1; ///< 1 while a received challenge is shown, 2 while the player's own waits
    bool anonymous = false;
    /// Records whose "cards" lists the unique ids of a deck's cards.
    Value decks;
    int keys = 5;
    std::string fbuid;
    int currentBoss = 1;
    int map = 1;
    int keysUpdate = 0;
};

/// The record of a player: the local one, a friend or an opponent.
class MyUserVo : public BFWUserVO, public PlayerProgress {
public:
    /// The class name under which the server sends it.
    static constexpr const char* ALIAS = "GameUser";

    /// Each member of `record` fills the field of its name, or else is kept in `others`.
    static Ref<MyUserVo> read(const Value& record);

    /// Back to a new player's progress. The account, its name and its currencies stay.
    void clean();

private:
    void setMember(const std::string& name, const Value& value);
};

} // namespace game
