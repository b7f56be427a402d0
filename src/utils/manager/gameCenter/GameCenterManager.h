// Sends achievements to the device's game service, one at a time from a queue. It signs the player in when a submission
// needs it, retries failures, and never shows an error.
#pragma once

#include "utils/manager/gameCenter/GCAchievementVO.h"

#include <deque>

namespace utils {

class GameCenterManager : public Object {
public:
    /// Whether the manager logs its steps.
    static inline bool debug = false;

    static GameCenterManager& getInstance();
    static bool isSupported();

    void initialize(bool autoAuthenticated = true);
    void authenticate();
    bool isAuthenticated() const;
    /// The failed sign-ins since the last success. After one, submissions no longer ask for a sign-in.
    int tryAuthentification() const { return _failedSignIns; }

    /// Drops a percent of 0 or less, and a submission that is already waiting.
    void submitAchievement(const std::string& achievementIdentifier, double percentComplete,
                           Callback<> onSucceeded = {}, Callback<> onFailed = {});

private:
    friend class platform::Factory;
    GameCenterManager() = default;

    void listenToService();
    void onSignedIn();
    void onNotSignedIn();

    void sendQueue();
    void signInForQueue();
    std::optional<GCAchievementVO> takeAnswered(std::string_view notification);
    void onSubmissionSucceeded();
    void onSubmissionFailed();

    bool _isInitialized = false;
    bool _isSigningIn = false;
    bool _isSubmitting = false;
    int _failedSignIns = 0;
    /// The head stays here until its answer comes.
    std::deque<GCAchievementVO> _queue;
};

} // namespace utils
