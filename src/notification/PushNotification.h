// Local notifications and the registration for remote pushes, through the phone's extension. On a desktop, which has
// no notifications, every call is skipped.
#pragma once

#include "notification/PushNotificationEvent.h"
#include "platform/device/Extension.h"

namespace notification {

class PushNotification : public EventDispatcher {
public:
    static constexpr int RECURRENCE_NONE = 0;
    static constexpr int RECURRENCE_DAY = 1;
    static constexpr int RECURRENCE_WEEK = 2;
    static constexpr int RECURRENCE_MONTH = 3;
    static constexpr int RECURRENCE_YEAR = 4;

    static PushNotification& getInstance();

    /// On iOS or Android.
    static bool isPushNotificationSupported();

    void initialize(const std::string& applicationName, bool debug = false);
    /// The token, or the refusal, comes later.
    void registerForPushNotification(const std::string& projectId = {});
    /// `id` names the notification for a later cancel; `utm` comes back when the notification opens the game.
    void sendLocalNotification(const std::string& title, const std::string& message, int sendingDelayInSec,
                               const std::string& utm = {}, int recurrenceType = RECURRENCE_NONE, int id = -1);
    void cancelLocalNotification(int id);
    /// Android only.
    void setIsAppInForeground(bool value);
    /// iOS only: the badge number shown from that delay on.
    void setBadgeNb(int value, int sendingDelayInSec = 0);
    /// Answered by COMING_FROM_NOTIFICATION_EVENT: later on iOS, at once and without parameters on Android.
    void checkIfComingFromNotification();

private:
    friend class platform::Factory;
    PushNotification() = default;
    void setUp() override;

    void send(const std::string& name, const Value::List& arguments = {});
    void onStatus(const std::string& code, const std::string& level);
    void raiseLaunch(const std::string& payload);

    Ref<Extension> _extCtx;
    bool _debug = false;
};

} // namespace notification
