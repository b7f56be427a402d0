#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

namespace game {

/// What any of our servers knows of an account, whatever the game.
class BFWUserVO : public Object {
public:
    int auid = 0;
    int credit_1 = 0;
    int credit_2 = 0;
    /// Named values that the server keeps for the player.
    Value data = Value::record();
    /// "YYYY-MM-DD hh:mm:ss"; empty for a friend who does not play.
    std::string dateRegister;
    std::string firstname;
    std::string lastname;
    std::string gender;
    Value medals;
    std::string nid;
    std::string picture;

    /// The members that the server sends and the game only carries: "bestScoreWeek", "xp", "locale" and so on.
    Value others = Value::record();

    bool isFemale() const { return gender == "female"; }
};

} // namespace game
