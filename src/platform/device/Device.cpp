/*
 * Keeps the current device and turns calls on it into `DeviceEvent` notices. State changes are
 * stored before they are dispatched, so a listener already sees the new state.
 */
#include "platform/device/Device.h"

#include "platform/ProcessState.h"
#include "platform/device/Links.h"

#include "platform/device/HostPage.h"
#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr const char* APPLICATION_VERSION = "1.3.1";
constexpr double LOWEST_FRAME_RATE = 0.01;

Ref<Device>& installed() {
    static ProcessWide<Ref<Device>> device;
    return *device;
}

} // namespace

Device& Device::current() {
    return installed() ? *installed() : install(DeviceProfile::of(DeviceKind::Desktop));
}

// The new device starts inactive, at full frame rate and without the old one's listeners.
Device& Device::install(DeviceProfile profile) {
    installed() = make<Device>(std::move(profile));
    return *installed();
}

Device::Device(DeviceProfile profile) : _profile(std::move(profile)) {}

std::string Device::applicationVersion() {
    return APPLICATION_VERSION;
}

void Device::launch(const std::vector<std::string>& arguments) {
    dispatchEvent(DeviceEvent::INVOKE, arguments);
    activate();
}

void Device::activate() {
    if (!std::exchange(_active, true)) {
        dispatchEvent(DeviceEvent::ACTIVATE);
    }
}

void Device::deactivate() {
    if (std::exchange(_active, false)) {
        dispatchEvent(DeviceEvent::DEACTIVATE);
    }
}

void Device::pressKey(int keyCode) {
    dispatchEvent(DeviceEvent::KEY_DOWN, keyCode);
}

void Device::setFrameRate(double framesPerSecond) {
    // The rate stays positive: 0 becomes 0.01, and 120 becomes 60.
    _frameRate = std::clamp(framesPerSecond, LOWEST_FRAME_RATE, FULL_FRAME_RATE);
}

void Device::exit(int code) {
    // Only the first call counts; later codes are ignored and EXITING is dispatched once.
    if (!_exitCode) {
        _exitCode = code;
        dispatchEvent(DeviceEvent::EXITING);
    }
}

bool Device::openUrl(const std::string& url) {
    if (!isWebLink(url)) {
        return false;
    }
    // The link is noted even if the browser then fails; without a browser the result is true.
    _openedUrls.push_back(url);
    return !_browser || _browser(url);
}

namespace {

const bool kept = (ProcessState::keep(HostPage::current), true);

} // namespace

} // namespace platform
