// The stand-in for a game service. It signs in without asking, and keeps each achievement's best percentage on disk.
#pragma once

#include "platform/device/GameService.h"
#include "platform/storage/SettingsStore.h"

namespace platform {

class LocalGameService : public GameService {
public:
    bool isSignedIn() const override { return _isSignedIn; }
    void signIn() override;
    void submitAchievement(const std::string& identifier, double percent) override;

    /// 0 for an achievement never reported.
    double percentOf(std::string_view identifier) const { return _achievements.data()[identifier].toNumber(); }

private:
    void finishSignIn();
    void record(const std::string& identifier, double percent);

    SettingsStore _achievements{"achievements"};
    bool _isSignedIn = false;
};

} // namespace platform
