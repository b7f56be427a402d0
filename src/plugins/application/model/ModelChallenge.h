#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"

namespace game {

/// A duel that another player has asked for.
struct Challenge {
    int opponent = 0; ///< the challenger's account id
    int notif = 0;    ///< the number of the toast that shows it
};

/// The challenges received during this run.
class ModelChallenge : public Actor {
public:
    void addChallenge(Challenge challenge) { _challenges.push_back(challenge); }

    std::optional<Challenge> getChallenge(int notif) const {
        for (const Challenge& challenge : _challenges)
            if (challenge.notif == notif)
                return challenge;
        return std::nullopt;
    }

private:
    std::vector<Challenge> _challenges;
};

} // namespace game
