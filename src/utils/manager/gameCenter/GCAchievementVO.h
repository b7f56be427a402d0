#pragma once

#include "core/Prelude.h"
#include "platform/data/Strings.h"

namespace utils {

/// One submission that waits for the game service.
struct GCAchievementVO {
    static constexpr int MAX_TRY_REQUEST = 3;

    std::string achievementIdentifier;
    double percentComplete = 0;
    Callback<> onSucceeded{};
    Callback<> onFailed{};
    /// The failed sends so far.
    int tryRequest = 0;

    bool equals(const GCAchievementVO& other) const {
        return achievementIdentifier == other.achievementIdentifier && percentComplete == other.percentComplete;
    }
    GCAchievementVO clone() const { return *this; }
    std::string toString() const {
        return join({achievementIdentifier, numberToText(percentComplete), std::to_string(tryRequest)}, ", ");
    }
};

} // namespace utils
