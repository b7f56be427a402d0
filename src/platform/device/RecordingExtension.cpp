/*
 * Appends each call to the list before the `answer` hook sees it, so an answer finds its own call
 * already recorded. LocalInstallSource picks its answer from a flag in a settings store.
 */
#include "platform/device/RecordingExtension.h"

#include "platform/data/Json.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>

namespace platform {

void RecordingExtension::call(const std::string& name, const Value::List& arguments) {
    _calls.push_back({name, arguments});
    answer(name, arguments);
}

std::vector<RecordingExtension::Received> RecordingExtension::callsOf(std::string_view name) const {
    std::vector<Received> found;
    std::ranges::copy_if(_calls, std::back_inserter(found), [name](const Received& each) { return each.name == name; });
    return found;
}

void LocalInstallSource::answer(const std::string& name, const Value::List&) {
    constexpr std::string_view TRACKED = "tracked";
    SettingsStore store("installSource");
    // Until this sets the flag, a repeated "initialize" reports INSTALL again. Names other than
    // these two are recorded but get no notice.
    if (name == "notifyInstallationTracking") {
        (void)store.set(TRACKED, true);
    } else if (name == "initialize" && store.data()[TRACKED].truthy()) {
        notify("TRACKED", "");
    } else if (name == "initialize") {
        notify("INSTALL", encodeJson(Value::record({{"referrer", ""}, {"timestamp", -1}})));
    }
}

} // namespace platform
