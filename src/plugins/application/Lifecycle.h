#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/Prelude.h"

namespace game {

/// Pauses the game in the background. A short absence resumes it; after a long one everything is torn down and the
/// player is logged in again. It also answers the back key.
class Lifecycle : public Actor {
protected:
    void setUp() override;

private:
    void onStop();
    void onStart();
    void onKeyDown(int keyCode);

    void wakeUp();
    void restart();

    bool _stopped = false;
};

} // namespace game
