// Reads one packed archive of the content folder.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Archive.h"

namespace utils {

class BinLoader : public Object {
public:
    /// Calls back with `id` on a later turn. A missing or damaged file is reported, and leaves `object()` null.
    void load(const std::string& url, Callback<std::string> callBack, const std::string& id);

    const Ref<const Archive>& object() const { return _object; }

private:
    void onRead(const std::string& url, const std::string& id, const Result<Bytes>& bytes);

    Callback<std::string> _callBack;
    Ref<const Archive> _object;
};

} // namespace utils
