/*
 * Keeps a record of values in memory and mirrors it to one file. The constructor loads the file,
 * and each set encodes and saves the whole record again.
 */
#include "platform/storage/SettingsStore.h"

#include "platform/data/Amf3.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace platform {

SettingsStore::SettingsStore(std::string_view name) : _path(Folders::data() / (safeFileName(name) + ".settings")) {
    const auto bytes = readFile(_path);
    if (!bytes) {
        // A missing file comes here too; its rename fails, so the store quietly starts empty.
        setAside(_path, bytes.error());
    } else if (auto stored = decodeAmf3(*bytes); stored && stored->isRecord()) {
        _data = std::move(*stored);
    } else {
        setAside(_path, stored ? "not a record" : stored.error());
    }
}

Status SettingsStore::set(std::string_view key, Value value) {
    _data.set(key, std::move(value));
    return saveFile(_path, encodeAmf3(_data));
}

void SettingsStore::clear() {
    _data = Value::record();
    std::error_code alreadyGone;
    std::filesystem::remove(_path, alreadyGone);
}

} // namespace platform
