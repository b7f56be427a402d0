/*
 * Keeps one extension for each id and delivers status notices through the loop. `open` looks among
 * the kept ones first and makes a local one only on a phone, so a test's `install` also works on a
 * desktop.
 */
#include "platform/device/Extension.h"

#include "platform/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/RecordingExtension.h"
#include "platform/time/Loop.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, Ref<Extension>, std::less<>>& opened() {
    static ProcessWide<std::map<std::string, Ref<Extension>, std::less<>>> extensions;
    return *extensions;
}

Ref<Extension> makeStandIn(std::string_view id) {
    if (id == Extension::NOTIFICATIONS)
        return make<LocalNotifications>();
    if (id == Extension::INSTALL_SOURCE)
        return make<LocalInstallSource>();
    if (id == Extension::ATTRIBUTION)
        return make<RecordingExtension>();
    return nullptr;
}

} // namespace

Ref<Extension> Extension::open(std::string_view id) {
    if (const auto found = opened().find(id); found != opened().end())
        return found->second;
    if (Device::current().kind() == DeviceKind::Desktop)
        return nullptr;
    Ref<Extension> extension = makeStandIn(id);
    // Null is not stored, so an unknown id is looked up afresh at the next call.
    if (extension)
        opened().emplace(id, extension);
    return extension;
}

void Extension::install(std::string_view id, Ref<Extension> extension) {
    // Replaces an extension already opened under the id; holders of the earlier reference keep the
    // old one.
    opened().insert_or_assign(std::string(id), std::move(extension));
}

void Extension::closeAll() {
    opened().clear();
}

void Extension::notify(std::string code, std::string level) {
    // The texts move into the posted callback, so they outlive the call that raised the notice,
    // and the listeners run after that call has returned.
    Loop::post(callback(&Extension::raise, std::move(code), std::move(level)));
}

void Extension::raise(const std::string& code, const std::string& level) {
    dispatchEvent(STATUS, code, level);
}

} // namespace platform
