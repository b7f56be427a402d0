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

int PushNotificationCRMManager::getNextCodeEvent() {
    int next = FIRST_CODE_EVENT;
    const Value codes = recorded();
    for (const auto& member : codes.members())
        next = std::max(next, member.value.toInt() + 1);
    return next;
}

void PushNotificationCRMManager::addCodeEvent(int id, const std::string& key) {
    Value codes = recorded();
    codes.set(key, id);
    LocalStorage::getInstance().addData(STORE_KEY, codes);
}

int PushNotificationCRMManager::getCodeEvent(const std::string& key) {
    const Value codes = recorded();
    return codes.has(key) ? codes[key].toInt(-1) : -1;
}

void PushNotificationCRMManager::deleteCodeEvent(const std::string& key) {
    Value codes = recorded();
    codes.remove(key);
    LocalStorage::getInstance().addData(STORE_KEY, codes);
}

} // namespace utils
