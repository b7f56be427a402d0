// The device's game service, which keeps achievements. It answers with notifications, on a later turn of the loop.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace platform {

class GameService : public EventDispatcher {
public:
    static constexpr EventType<> SIGNED_IN{"GameService.signedIn"};
    static constexpr EventType<> NOT_SIGNED_IN{"GameService.notSignedIn"};
    static constexpr EventType<> SUBMISSION_SUCCEEDED{"GameService.submissionSucceeded"};
    static constexpr EventType<> SUBMISSION_FAILED{"GameService.submissionFailed"};

    /// Null on a desktop, which has none.
    static GameService* current();
    /// Takes the place of the stand-in.
    static void install(Ref<GameService> service);

    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    /// `percent` is from 0 to 100.
    virtual void submitAchievement(const std::string& identifier, double percent) = 0;
};

} // namespace platform
