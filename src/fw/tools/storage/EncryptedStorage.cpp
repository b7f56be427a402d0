/*
 * Holds one account's data in memory and writes it as encrypted JSON under the account's id.
 * `initialize` picks the id and loads or creates the record; from then on each `addData` changes
 * memory first and then saves everything.
 */
#include "fw/tools/storage/EncryptedStorage.h"

#include "platform/ProcessState.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/Secrets.h"
#include "platform/data/Json.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/time/Date.h"

#include <fmt/format.h>

namespace fw {
namespace {

// The numbers are not padded: nine hours and five minutes end in "9_5".
std::string creationStamp() {
    const Date now = Date::now();
    return fmt::format("{}_{}_{}_{}_{}", now.year, now.month, now.day, now.hour, now.minute);
}

} // namespace

EncryptedStorage& EncryptedStorage::getInstance() {
    static platform::ProcessWide<EncryptedStorage> instance;
    return *instance;
}

void EncryptedStorage::initialize(std::string_view aUID) {
    // Must come first, since `read` and `save` both dereference `_session`.
    _session = aUID;
    if (auto stored = read()) {
        _data = std::move(*stored);
    } else {
        _data = Value::record({{"created", creationStamp()}});
        save();
    }
    Log::d("ENCRYPTED: " + maskSecrets(_data).toText(), this);
    isInitialized = true;
}

bool EncryptedStorage::addData(std::string_view key, Value data) {
    _data.set(key, std::move(data));
    // The test of `_session` keeps `save` from dereferencing an empty optional before an account
    // is opened.
    return _session && save();
}

std::optional<Value> EncryptedStorage::read() const {
    const auto bytes = EncryptedStore::getItem(*_session);
    if (!bytes)
        return std::nullopt;
    if (const auto data = decodeJson(asText(*bytes)); data && data->isRecord())
        return *data;
    // Valid JSON that is not an object, such as a list, ends here too. The caller then starts a
    // new record under the same key.
    EncryptedStore::setItemAside(*_session, "it holds no JSON object");
    return std::nullopt;
}

bool EncryptedStorage::save() const {
    const Status saved = EncryptedStore::setItem(*_session, asBytes(encodeJson(_data)));
    if (!saved)
        Log::e("Error : EncryptedStorage -> " + saved.error(), this);
    return bool(saved);
}

} // namespace fw
