// Local notifications of the device. The desktop has none, so it keeps what it was asked to show, for whoever wants
// to know.
#pragma once

#include "fw/Prelude.h"

namespace notification {

struct LocalNotification {
    std::string title;
    std::string message;
    std::int64_t delaySeconds = 0;
    std::string launchParameters;
    /// 0 for none.
    int recurrence = 0;
    int id = 0;
};

class PushNotification {
public:
    /// Shows the notification `delaySeconds` from now. A second one of the same id replaces the first.
    static void sendLocalNotification(const std::string& title, const std::string& message, std::int64_t delaySeconds,
                                      const std::string& launchParameters, int recurrence, int id);
    static void cancelLocalNotification(int id);

    /// What waits to be shown, in the order asked.
    static const std::vector<LocalNotification>& scheduled();
};

} // namespace notification
