// Before the game makes anything new, the player hears of each save that decides an account and that could not be
// read: the device's id, then the store of the server that the game hosts. Starting anew is the player's choice; the
// damaged file is then set aside, never deleted. The texts come straight from the content, as nothing else has loaded.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "plugins/application/Prelude.h"

#include <filesystem>
#include <functional>

namespace platform {
class Runtime;
}

namespace game {

class DamagedSaves : public Object {
public:
    /// May throw `DamagedFile` for its store, or any other error as a sentence for the player.
    using HostServer = std::function<void()>;
    using Launch = std::function<void()>;

    /// `hostServer` is empty when the game plays on another server. `launch` runs once every save is usable.
    static void check(Runtime& runtime, HostServer hostServer, Launch launch);

private:
    friend class platform::Factory;

    DamagedSaves(Runtime& runtime, HostServer hostServer, Launch launch);

    using Step = void (DamagedSaves::*)();

    void checkDeviceId();
    void checkStore();
    void startWithNewId();
    void startWithNewStore();
    /// Offers to start anew, by `startAnew`, or to quit.
    void ask(std::string_view messageKey, const std::filesystem::path& file, Step startAnew);
    void answer(int button);

    Runtime& _runtime;
    HostServer _hostServer;
    Launch _launch;
    std::filesystem::path _damagedStore;
    Step _startAnew = nullptr;
    Ref<EventDispatcher> _alert;
    /// Whatever the player is asked keeps the check alive until the answer.
    Ref<DamagedSaves> _waiting;
};

} // namespace game
