#pragma once

#include "fw/Prelude.h"
#include "fw/tools/system/NetworkType.h"

namespace platform {
class UrlMonitor;
struct NetworkInterface;
} // namespace platform

namespace fw {

/// The device's network as last read, and the probe that asks the web when no interface seems to be up.
/// The game reads it through `SystemProperties`.
class NetworkProperties : public Object {
public:
    struct Reading {
        bool connected = false;
        bool hasWifi = false;
        bool hasMobile = false;
        std::string type = NetworkType::TYPE_NONE;
        std::string macAddress;
    };

    /// Read anew when the last reading is too old.
    const Reading& current();

    /// Joins the probe that is running, if one is. The callbacks run last added first.
    void probe(Callback<> onStatus, const std::string& url);

private:
    static Reading read();
    static Reading classify(const std::vector<NetworkInterface>& interfaces);
    void noteReuse(double ageSeconds);
    void finishProbe(bool available);

    Reading _reading;
    std::optional<double> _readAt;
    int _lastNotedAge = -1;
    Ref<UrlMonitor> _monitor;
    std::vector<Callback<>> _waiting;
};

} // namespace fw
