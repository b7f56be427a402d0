/*
 * Reads and writes device settings through a store that is opened on first use. Each access goes
 * through `storage()`, so callers need not call `initialize` themselves, but the configuration
 * must be loaded by then because it names the store.
 */
#include "fw/tools/storage/LocalStorage.h"

#include "platform/ProcessState.h"

#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/Secrets.h"
#include "platform/storage/SettingsStore.h"

namespace fw {

// Defined here, where `SettingsStore` is a complete type; the header only declares it, and
// `unique_ptr` cannot delete an incomplete type.
LocalStorage::LocalStorage() = default;
LocalStorage::~LocalStorage() = default;

LocalStorage& LocalStorage::getInstance() {
    static platform::ProcessWide<LocalStorage> instance;
    return *instance;
}

void LocalStorage::initialize() {
    const std::string name = XMLManager::CONFIG.child("app_name").text();
    // A second call replaces the open store by a new one.
    _storage = std::make_unique<SettingsStore>(name);
    Log::d("LocalStorage " + name + " :", this);
    Log::d(maskSecrets(_storage->data()), this);
}

SettingsStore& LocalStorage::storage() {
    if (!_storage)
        initialize();
    return *_storage;
}

bool LocalStorage::dataExist(std::string_view key) {
    return storage().data()[key].truthy();
}

Value LocalStorage::getData(std::string_view key) {
    return storage().data()[key];
}

bool LocalStorage::addData(std::string_view key, Value data) {
    const Status saved = storage().set(key, std::move(data));
    if (!saved)
        Log::e("Error : LocalStorage -> " + saved.error(), this);
    return bool(saved);
}

bool LocalStorage::removeData(std::string_view key) {
    // Goes through `addData`, so a refused removal is logged and returned in the same way.
    return addData(key, nullptr);
}

void LocalStorage::purge() {
    storage().clear();
}

} // namespace fw
