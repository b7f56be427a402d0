// Which local notification stands for which event of the game (the end of a card's upgrade, a boss waiting), so that
// it can be cancelled later. The registry belongs to the device and outlives the run.
#pragma once

#include "fw/Prelude.h"
#include "platform/ProcessState.h"

#include <map>

namespace utils {

using namespace platform;

class PushNotificationCRMManager {
public:
    /// The welcome notifications.
    static constexpr int WP_CODE_1 = 110001;
    static constexpr int WP_CODE_2 = 110002;
    static constexpr int WP_CODE_3 = 110003;
    static constexpr int WP_CODE_4 = 110004;
    static constexpr int WP_CODE_5 = 110005;
    static constexpr int ICON_CODE = 110006;
    static constexpr int BOSS_CODE = 110007;
    static constexpr int KEY_CODE = 110008;
    static constexpr int CODE_BASE = 11000;
    /// The first id of the notifications of events.
    static constexpr int EVENT_CODE_BASE = 12000;

    static PushNotificationCRMManager& getInstance();
    PushNotificationCRMManager(const PushNotificationCRMManager&) = delete;

    /// -1 when the key holds none.
    int getCodeEvent(std::string_view event) const;
    /// The smallest id from `EVENT_CODE_BASE` up that no key holds; nothing is reserved until it is added.
    int getNextCodeEvent() const;
    void addCodeEvent(int id, std::string_view event);
    void deleteCodeEvent(std::string_view event);

    /// Reads the registry again from the store, as the next run would.
    void reload();

private:
    friend class platform::ProcessWide<PushNotificationCRMManager>;
    PushNotificationCRMManager();
    void save() const;

    std::map<std::string, int, std::less<>> _events;
};

} // namespace utils
