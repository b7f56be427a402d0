// Local notifications of the device. The desktop shows none, so here each is only kept until it is due or cancelled.
#pragma once

#include "fw/Prelude.h"

namespace notification {

class PushNotification {
public:
    static constexpr int RECURRENCE_NONE = 0;

    static PushNotification& getInstance();

    /// `id` names the notification for a later cancel; `utm` comes back when the notification opens the game.
    void sendLocalNotification(const std::string& title, const std::string& message, int sendingDelayInSec,
                               const std::string& utm = {}, int recurrenceType = RECURRENCE_NONE, int id = -1);
    void cancelLocalNotification(int id);

private:
    struct Scheduled {
        std::string title;
        std::string message;
        int delay = 0;
        std::string utm;
        int recurrence = RECURRENCE_NONE;
        int id = -1;
    };

    PushNotification() = default;

    std::vector<Scheduled> _scheduled;
};

} // namespace notification
