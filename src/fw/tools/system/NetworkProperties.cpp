/*
 * Tells whether the device is online and by what kind of network, from its interface list and, if
 * that shows no connection, from a request to a web address. `current` caches a reading for ten
 * seconds. `read` chooses the source and `classify` judges the interfaces. `probe` queues its
 * callers behind one monitor, and `finishProbe` corrects the shared `_reading` before it answers
 * them.
 */
#include "fw/tools/system/NetworkProperties.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/device/Device.h"
#include "platform/net/UrlLoader.h"
#include "platform/net/UrlMonitor.h"
#include "platform/time/WallClock.h"

#include <algorithm>

namespace fw {
namespace {

// Serves both as the life of a cached reading and as the interval given to the monitor.
constexpr double SECONDS_BETWEEN_READINGS = 10;
constexpr std::string_view WIFI_NAMES[] = {"wifi", "en0", "en1"};
constexpr std::string_view MOBILE_NAMES[] = {"mobile", "pdp_ip0", "pdp_ip1", "pdp_ip2"};
const std::vector<int> AVAILABLE_STATUSES = {200, 202, 204, 205, 206};

} // namespace

const NetworkProperties::Reading& NetworkProperties::current() {
    const double now = WallClock::uptime();
    if (_readAt && now - *_readAt < SECONDS_BETWEEN_READINGS) {
        noteReuse(now - *_readAt);
        return _reading;
    }
    _readAt = now;
    _reading = read();
    // A source may report a connection without an interface that `classify` knows; the type must
    // not say "none" then.
    if (_reading.connected && _reading.type == NetworkType::TYPE_NONE)
        _reading.type = NetworkType::TYPE_UNKNOWN;
    if (SystemProperties::debug)
        Log::i("Réseau : " + _reading.type, this);
    // Interface names may miss a working connection, so a negative reading is checked. The caller
    // gets the present reading at once, and a later result shows in the same `_reading`.
    if (!_reading.connected)
        probe({}, SystemProperties::probeUrl);
    return _reading;
}

void NetworkProperties::noteReuse(double ageSeconds) {
    const int age = static_cast<int>(ageSeconds);
    // Notes each whole second of age once in a row: reuses after 3.2 and 3.9 seconds give one
    // line. Without the debug flag `_lastNotedAge` stays untouched.
    if (SystemProperties::debug && std::exchange(_lastNotedAge, age) != age)
        Log::w("Attention : l'état du réseau a déjà été lu il y a " + std::to_string(age) + " s.", this);
}

NetworkProperties::Reading NetworkProperties::read() {
    const DeviceProfile& device = Device::current().profile();
    Reading reading;
    if (device.networkInterfaces) {
        reading = classify(*device.networkInterfaces);
    } else if (device.networkExtension && !SystemProperties::isOtherDevice()) {
        reading = classify(device.networkExtension->interfaces);
        // The extension's own answer replaces the one `classify` derived from the names.
        reading.connected = device.networkExtension->connected;
    } else if (!SystemProperties::isOtherDevice()) {
        Log::e("Error : L'extension d'information réseau n'est pas intégrée.", typeid(SystemProperties));
    }

    // These devices count as connected whatever the interfaces said, so `current` never probes for
    // them.
    if (SystemProperties::isOtherDevice() || SystemProperties::isWebDevice()) {
        reading.type = SystemProperties::isWebDevice() ? NetworkType::TYPE_WEB : NetworkType::TYPE_WIFI;
        reading.connected = true;
    }
    return reading;
}

NetworkProperties::Reading NetworkProperties::classify(const std::vector<NetworkInterface>& interfaces) {
    Reading reading;
    for (const NetworkInterface& interface : interfaces) {
        const std::string name = UtilsString::toLowerCase(interface.name);
        // The whole name must match, in any case: "EN0" counts as wifi, "en5" does not.
        reading.hasWifi |= interface.active && std::ranges::count(WIFI_NAMES, name) > 0;
        reading.hasMobile |= interface.active && std::ranges::count(MOBILE_NAMES, name) > 0;
        // Takes the first address that is not empty, even from an inactive interface.
        if (reading.macAddress.empty())
            reading.macAddress = interface.hardwareAddress;
    }
    reading.connected = reading.hasWifi || reading.hasMobile;
    // Wifi wins when both are active: "en0" with "pdp_ip0" gives TYPE_WIFI, with both flags set.
    if (reading.connected)
        reading.type = reading.hasWifi ? NetworkType::TYPE_WIFI : NetworkType::TYPE_3G;
    return reading;
}

void NetworkProperties::probe(Callback<> onStatus, const std::string& url) {
    if (SystemProperties::isOtherDevice()) {
        _reading.type = NetworkType::TYPE_WIFI;
        _reading.connected = true;
        return onStatus();
    }
    // Queued before the checks below, so that `finishProbe` also answers a caller whose address is
    // refused. While a monitor runs, newcomers share its result and their own `url` is not used.
    _waiting.push_back(std::move(onStatus));
    if (_monitor)
        return;
    if (!isWebUrl(url)) {
        Log::e("Error : isConnectedAsynch → not a web address: " + url, this);
        return finishProbe(false);
    }
    _monitor =
        make<UrlMonitor>(url, AVAILABLE_STATUSES, SECONDS_BETWEEN_READINGS, callback(&NetworkProperties::finishProbe));
    _monitor->start();
}

void NetworkProperties::finishProbe(bool available) {
    _reading.connected = available;
    if (available && _reading.type == NetworkType::TYPE_NONE)
        _reading.type = NetworkType::TYPE_UNKNOWN;
    // The monitor and the queue are both cleared before anyone is called, so a callback may probe
    // again: it starts a new monitor and joins a new queue, not the one being walked.
    destroyAndReset(_monitor);

    const auto waiting = std::exchange(_waiting, {});
    // The latest caller is answered first.
    std::for_each(waiting.rbegin(), waiting.rend(), [](const Callback<>& onStatus) { onStatus(); });
}

} // namespace fw
