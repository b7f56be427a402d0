#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"

#include <deque>

namespace game {

class LittleNotification;

/// The screen that was shown before this one, and the challenge toasts that wait their turn.
class ModelNavigation : public Actor {
public:
    static inline std::string PREV_SCREEN;

    /// A toast that is not `queued` goes to the front.
    void addLittleNotif(Ref<LittleNotification> toast, bool queued) {
        _queue.insert(queued ? _queue.end() : _queue.begin(), std::move(toast));
    }

    /// Puts the next toast on display, if one waits, and returns the one on display.
    Ref<LittleNotification> getLittleNotif() {
        if (!_queue.empty()) {
            currentLittleNotif = std::move(_queue.front());
            _queue.pop_front();
        }
        return currentLittleNotif;
    }

    Ref<LittleNotification> currentLittleNotif;

private:
    std::deque<Ref<LittleNotification>> _queue;
};

} // namespace game
