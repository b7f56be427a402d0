#include "notification/PushNotification.h"

#include <algorithm>

namespace notification {
namespace {

std::vector<LocalNotification>& waiting() {
    static std::vector<LocalNotification> notifications;
    return notifications;
}

} // namespace

void PushNotification::sendLocalNotification(const std::string& title, const std::string& message,
                                             std::int64_t delaySeconds, const std::string& launchParameters,
                                             int recurrence, int id) {
    cancelLocalNotification(id);
    waiting().push_back({title, message, delaySeconds, launchParameters, recurrence, id});
}

void PushNotification::cancelLocalNotification(int id) {
    std::erase_if(waiting(), [id](const LocalNotification& each) { return each.id == id; });
}

const std::vector<LocalNotification>& PushNotification::scheduled() {
    return waiting();
}

} // namespace notification
