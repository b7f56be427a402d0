#pragma once

#include "plugins/application/Prelude.h"

namespace platform {
class UrlMonitor;
}

namespace game {

/// Polls the gateway. Remote calls and the duel server's login go out only while it answers.
class ServicesMonitor : public Object {
public:
    static ServicesMonitor& getInstance();

    /// `onConnectionStart` runs once, when the gateway first answers. `noNetworkFct` runs whenever it has been silent
    /// for three seconds.
    void start(const std::string& serviceUrl, Callback<> noNetworkFct, Callback<> onConnectionStart);
    void stop();

    bool isRunning() const;
    bool available() const;

private:
    friend class platform::Factory;
    ServicesMonitor() = default;

    void onStatus(bool isAvailable);
    void checkStillUnavailable();

    Ref<UrlMonitor> _monitor;
    Callback<> _noNetworkFct;
    Callback<> _onConnectionStart;
};

} // namespace game
