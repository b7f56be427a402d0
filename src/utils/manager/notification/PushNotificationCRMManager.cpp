#include "utils/manager/notification/PushNotificationCRMManager.h"

#include "fw/tools/storage/LocalStorage.h"

#include <algorithm>

namespace utils {
namespace {

constexpr const char* STORE_KEY = "pushCRMCodeEvents";

Value recorded() {
    Value codes = LocalStorage::getInstance().getData(STORE_KEY);
    return codes.isRecord() ? codes : Value::record();
}

} // namespace

PushNotificationCRMManager& PushNotificationCRMManager::getInstance() {
    static PushNotificationCRMManager instance;
    return instance;
}

int PushNotificationCRMManager::getNextCodeEvent() const {
    const Value codes = recorded();
    int next = EVENT_CODE_BASE;
    for (const auto& member : codes.members())
        next = std::max(next, member.value.toInt() + 1);
    return next;
}

void PushNotificationCRMManager::addCodeEvent(int id, std::string_view event) {
    Value codes = recorded();
    codes.set(event, id);
    LocalStorage::getInstance().addData(STORE_KEY, codes);
}

int PushNotificationCRMManager::getCodeEvent(std::string_view event) const {
    const Value codes = recorded();
    return codes.has(event) ? codes[event].toInt(-1) : -1;
}

void PushNotificationCRMManager::deleteCodeEvent(std::string_view event) {
    Value codes = recorded();
    codes.remove(event);
    LocalStorage::getInstance().addData(STORE_KEY, codes);
}

} // namespace utils
