#pragma once

#include "fw/Prelude.h"
#include "platform/ProcessState.h"

namespace platform {
class SettingsStore;
}

namespace fw {

/// The settings of this device, whatever the account. Every change is on disk when the call returns.
class LocalStorage {
public:
    static LocalStorage& getInstance();
    ~LocalStorage();

    /// Opens the store that the configuration's `app_name` names.
    void initialize();

    /// False for a missing key, and also for null, false, 0 and the empty text.
    bool dataExist(std::string_view key);
    /// Undefined for a missing key.
    Value getData(std::string_view key);

    /// False, after an error log, when the disk refused; the value then holds for this run only.
    bool addData(std::string_view key, Value data);
    /// The key stays, holding null.
    bool removeData(std::string_view key);

    /// Forgets every key and deletes the file.
    void purge();

private:
    friend class platform::ProcessWide<LocalStorage>;
    LocalStorage();
    SettingsStore& storage();

    std::unique_ptr<SettingsStore> _storage;
};

} // namespace fw
