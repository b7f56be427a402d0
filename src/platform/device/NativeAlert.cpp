/*
 * Keeps the alerts that are up in one list for the process and dispatches `changes()` when `show`
 * or `hide` alters it. `answer` works through `hide`, so listeners of `changes()` run before those
 * of CLOSED.
 */
#include "platform/device/NativeAlert.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace platform {
namespace {

/// The last one is in front.
std::vector<Ref<NativeAlert>>& shownAlerts() {
    static ProcessWide<std::vector<Ref<NativeAlert>>> alerts;
    return *alerts;
}

} // namespace

bool NativeAlert::isSupported() {
    return Device::current().profile().supportsDialogs;
}

Ref<NativeAlert> NativeAlert::showing() {
    return shownAlerts().empty() ? nullptr : shownAlerts().back();
}

Signal<>& NativeAlert::changes() {
    static ProcessWide<Signal<>> signal;
    return *signal;
}

void NativeAlert::show(bool cancelable) {
    if (destroyed() || !isSupported()) {
        return;
    }
    const auto self = refOf(this);
    _cancelable = cancelable;
    // An alert shown again moves to the front instead of standing in the list twice.
    std::erase(shownAlerts(), self);
    shownAlerts().push_back(self);
    changes().dispatch();
}

void NativeAlert::hide() {
    if (std::erase(shownAlerts(), refOf(this)) > 0) {
        changes().dispatch();
    }
}

bool NativeAlert::isShowing() const {
    return std::ranges::any_of(shownAlerts(), [this](const auto& alert) { return alert.get() == this; });
}

void NativeAlert::answer(int buttonIndex) {
    // The list may hold the last reference, which `hide` drops while CLOSED is still to be raised
    // on this object.
    const auto keepAlive = refOf(this);
    if (isShowing()) {
        hide();
        dispatchEvent(CLOSED, buttonIndex);
    }
}

void NativeAlert::tearDown() {
    hide();
    EventDispatcher::tearDown();
}

} // namespace platform
