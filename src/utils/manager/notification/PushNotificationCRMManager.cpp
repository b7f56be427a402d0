/*
 * Keeps a map from event names to notification ids in memory, with a copy in LocalStorage. The
 * constructor fills the map through reload, lookups read only the map, and each add or delete
 * writes the whole map back. A caller gets a free id from getNextCodeEvent and must pass it to
 * addCodeEvent to claim it.
 */
#include "utils/manager/notification/PushNotificationCRMManager.h"

#include "platform/ProcessState.h"

#include "fw/tools/storage/LocalStorage.h"

#include <algorithm>

namespace utils {
namespace {

constexpr std::string_view STORAGE_KEY = "pushCRMCreated";

} // namespace

PushNotificationCRMManager& PushNotificationCRMManager::getInstance() {
    static platform::ProcessWide<PushNotificationCRMManager> instance;
    return *instance;
}

PushNotificationCRMManager::PushNotificationCRMManager() {
    reload();
}

void PushNotificationCRMManager::reload() {
    // Without this, events that are no longer in the store would survive the reload.
    _events.clear();
    const Value stored = fw::LocalStorage::getInstance().getData(STORAGE_KEY);
    for (const auto& member : stored.members())
        _events.insert_or_assign(member.name, member.value.toInt(-1));
}

int PushNotificationCRMManager::getCodeEvent(std::string_view event) const {
    const auto found = _events.find(event);
    return found == _events.end() ? -1 : found->second;
}

// Example: with 12000 and 12002 in use it returns 12001, so the ids of deleted events are used
// again.
int PushNotificationCRMManager::getNextCodeEvent() const {
    int id = EVENT_CODE_BASE;
    while (std::ranges::any_of(_events, [id](const auto& entry) { return entry.second == id; }))
        ++id;
    return id;
}

void PushNotificationCRMManager::addCodeEvent(int id, std::string_view event) {
    // An event that is already known gets the new id in place of its old one.
    _events.insert_or_assign(std::string(event), id);
    save();
}

void PushNotificationCRMManager::deleteCodeEvent(std::string_view event) {
    if (const auto found = _events.find(event); found != _events.end())
        _events.erase(found);
    save();
}

void PushNotificationCRMManager::save() const {
    Value registry = Value::record();
    for (const auto& [event, id] : _events)
        registry.set(event, id);
    fw::LocalStorage::getInstance().addData(STORAGE_KEY, std::move(registry));
}

} // namespace utils
