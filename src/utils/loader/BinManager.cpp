/*
 * Pools archives by id, so that requests made during a read share one loader. loadBin() queues
 * them in the id's entry, and onLoaded() takes that entry out and answers them in the order in
 * which they came.
 */
#include "utils/loader/BinManager.h"

#include "platform/ProcessState.h"

#include "utils/loader/BinLoader.h"

namespace utils {

BinManager& BinManager::getInstance() {
    static platform::ProcessWide<Ref<BinManager>> instance([] { return make<BinManager>(); });
    return **instance;
}

void BinManager::loadBin(const std::string& url, const std::string& id, Callback<> callBack, Callback<> onFailure) {
    Entry& entry = _pool[id];
    if (entry.object)
        return callBack();
    entry.requests.push_back({std::move(callBack), std::move(onFailure)});
    // The read under way will answer this request too; its url is not looked at.
    if (entry.loader)
        return;
    entry.loader = make<BinLoader>();
    entry.loader->load(url, callback(&BinManager::onLoaded), id);
}

Ref<const Archive> BinManager::getObject(const std::string& id) const {
    const auto found = _pool.find(id);
    return found == _pool.end() ? nullptr : found->second.object;
}

void BinManager::removeObject(const std::string& id) {
    _pool.erase(id);
}

// The entry leaves the pool before anybody is called, so that a callback may remove the id or load
// it again without changing the list that is being walked. After a failure the id is absent, and
// the next loadBin() reads the file anew.
void BinManager::onLoaded(const std::string& id) {
    const Entry finished = std::move(_pool.extract(id).mapped());
    const Ref<const Archive> archive = finished.loader->object();
    for (const Request& request : finished.requests) {
        if (!archive) {
            request.onFailure();
            continue;
        }
        // Put back for each reader, since the one before may have removed it.
        _pool[id].object = archive;
        request.callBack();
    }
}

} // namespace utils
