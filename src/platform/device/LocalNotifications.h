// The stand-in for the phone's notification service. Local notifications are kept on disk until they are delivered or
// cancelled, so the schedule outlives the run; delivering one launches the game as a tap on it would. Registration
// for remote pushes always succeeds, with a token made once for the device.
#pragma once

#include "platform/device/Extension.h"
#include "platform/storage/SettingsStore.h"

#include <optional>
#include <vector>

namespace platform {

class LocalNotifications : public Extension {
public:
    struct Planned {
        int id = -1;
        std::string title;
        std::string message;
        /// Seconds since 1970.
        std::int64_t fireAt = 0;
        std::string utm;
        int recurrence = 0;
    };

    void call(const std::string& name, const Value::List& arguments) override;

    /// In the order they were planned.
    std::vector<Planned> scheduled() const;
    std::optional<Planned> find(int id) const;
    /// The badge number and when it shows, in seconds since 1970; none until one is set.
    std::optional<std::pair<int, std::int64_t>> badge() const;
    std::optional<bool> inForeground() const { return _inForeground; }
    std::string token();
    int registrations() const { return _registrations; }

    /// The player taps the notification: it leaves the schedule, unless it recurs, and the game is launched from it.
    /// False for an id that is not planned.
    bool deliver(int id);

private:
    void plan(const Value::List& arguments);
    void cancel(int id);
    void answerLaunch();
    std::string storedToken();

    SettingsStore _store{"notifications"};
    std::optional<bool> _inForeground;
    int _registrations = 0;
    /// Sealed in the data folder's vault, made once for the device.
    std::string _token;
    /// What the notification that launched the game carried, until the game asks for it.
    std::string _launchPayload;
};

} // namespace platform
