// The notifications scheduled for events of the game, each under a key of its event (a card's unique id for a step of
// the laboratory), kept in the device's settings so that a later run can still cancel them.
#pragma once

#include "core/Prelude.h"

namespace utils {

class PushNotificationCRMManager {
public:
    /// Ids of event notifications start here.
    static constexpr int FIRST_CODE_EVENT = 12000;

    /// An id that no recorded notification holds.
    static int getNextCodeEvent();
    static void addCodeEvent(int id, const std::string& key);
    /// -1 when there is none.
    static int getCodeEvent(const std::string& key);
    static void deleteCodeEvent(const std::string& key);
};

} // namespace utils
