/*
 * Answers sign-ins and achievement reports from posted callbacks, with the results kept in a
 * settings store. Whether the player is signed in is checked when `record` runs, not when the
 * report is made.
 */
#include "platform/device/LocalGameService.h"

#include "platform/time/Loop.h"

namespace platform {

void LocalGameService::signIn() {
    Loop::post(callback(&LocalGameService::finishSignIn));
}

void LocalGameService::finishSignIn() {
    _isSignedIn = true;
    dispatchEvent(SIGNED_IN);
}

void LocalGameService::submitAchievement(const std::string& identifier, double percent) {
    Loop::post(callback(&LocalGameService::record, identifier, percent));
}

void LocalGameService::record(const std::string& identifier, double percent) {
    // A report that is no better succeeds without a write: with 60 stored, 40 leaves 60 in place.
    // A higher one succeeds only if the store accepts it.
    const bool recorded = _isSignedIn && (percent <= percentOf(identifier) || _achievements.set(identifier, percent));
    dispatchEvent(recorded ? SUBMISSION_SUCCEEDED : SUBMISSION_FAILED);
}

} // namespace platform
