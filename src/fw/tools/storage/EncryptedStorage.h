#pragma once

#include "fw/Prelude.h"
#include "platform/ProcessState.h"

namespace fw {

/// What this device keeps for the signed-in account: one JSON object, encrypted, rewritten whole at every change.
class EncryptedStorage {
public:
    static EncryptedStorage& getInstance();
    EncryptedStorage(const EncryptedStorage&) = delete;

    /// Opens the account's item, making a new one when it is missing or damaged.
    void initialize(std::string_view aUID);

    /// False only for a missing key and for null.
    bool dataExist(std::string_view key) const { return !_data[key].isNullish(); }
    /// Undefined for a missing key.
    Value getData(std::string_view key) const { return _data[key]; }

    /// False when no account has been opened or the disk refused; the value then holds in memory only.
    bool addData(std::string_view key, Value data);
    /// The key stays, holding null.
    bool removeData(std::string_view key) { return addData(key, nullptr); }

    /// Set by `initialize` and cleared by the logout. The store itself does not read it.
    bool isInitialized = false;

private:
    friend class platform::ProcessWide<EncryptedStorage>;
    EncryptedStorage() = default;

    std::optional<Value> read() const;
    bool save() const;

    std::optional<std::string> _session;
    Value _data = Value::record();
};

} // namespace fw
