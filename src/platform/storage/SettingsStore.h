// A named set of values that outlives the run, kept in the clear in the data folder.
#pragma once

#include "platform/data/Result.h"
#include "platform/data/Value.h"

#include <filesystem>

namespace platform {

class SettingsStore {
public:
    /// Reads the store. A damaged file is set aside and the store starts empty.
    explicit SettingsStore(std::string_view name);

    /// Every stored value, as a record.
    const Value& data() const { return _data; }

    /// Saves at once. After a failure the value still holds for this run.
    Status set(std::string_view key, Value value);

    /// Forgets every value and deletes the file.
    void clear();

private:
    std::filesystem::path _path;
    Value _data = Value::record();
};

} // namespace platform
