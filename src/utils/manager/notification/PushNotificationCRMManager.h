// Which local notification stands for which event of the game (the end of a card's upgrade), so that it can be
// cancelled later. The registry is kept in the device's settings and outlives the run.
#pragma once

#include "core/Prelude.h"

namespace utils {

class PushNotificationCRMManager {
public:
    /// The first id of the notifications of events.
    static constexpr int EVENT_CODE_BASE = 12000;

    static PushNotificationCRMManager& getInstance();
    PushNotificationCRMManager(const PushNotificationCRMManager&) = delete;

    /// -1 when the key holds none.
    int getCodeEvent(std::string_view event) const;
    /// An id from `EVENT_CODE_BASE` up that no key holds.
    int getNextCodeEvent() const;
    void addCodeEvent(int id, std::string_view event);
    void deleteCodeEvent(std::string_view event);

private:
    PushNotificationCRMManager() = default;
};

} // namespace utils
