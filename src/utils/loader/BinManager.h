// The pool of decoded archives by id. A reader loads one, takes what it needs in its callback, and removes it.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Archive.h"

#include <map>

namespace utils {

class BinLoader;

class BinManager : public Object {
public:
    static BinManager& getInstance();

    /// Calls back at once when the pool has the id, whatever the url; else when the file has been read. A missing or
    /// damaged file is reported as bad content, leaves the pool without the id, and calls `onFailure` instead.
    void loadBin(const std::string& url, const std::string& id, Callback<> callBack = {}, Callback<> onFailure = {});

    /// Null until it has been read.
    Ref<const Archive> getObject(const std::string& id) const;
    /// True from the start of the read.
    bool binExist(const std::string& id) const { return _pool.contains(id); }
    void removeObject(const std::string& id);

private:
    friend class platform::Factory;
    BinManager() = default;

    struct Request {
        Callback<> callBack;
        Callback<> onFailure;
    };

    struct Entry {
        Ref<BinLoader> loader;
        std::vector<Request> requests;
        Ref<const Archive> object;
    };

    void onLoaded(const std::string& id);

    std::map<std::string, Entry> _pool;
};

} // namespace utils
