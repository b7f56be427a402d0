#include "notification/PushNotification.h"

#include <algorithm>

namespace notification {

PushNotification& PushNotification::getInstance() {
    static PushNotification instance;
    return instance;
}

void PushNotification::sendLocalNotification(const std::string& title, const std::string& message,
                                             int sendingDelayInSec, const std::string& utm, int recurrenceType,
                                             int id) {
    cancelLocalNotification(id);
    _scheduled.push_back({title, message, sendingDelayInSec, utm, recurrenceType, id});
}

void PushNotification::cancelLocalNotification(int id) {
    std::erase_if(_scheduled, [id](const Scheduled& each) { return each.id == id; });
}

} // namespace notification
