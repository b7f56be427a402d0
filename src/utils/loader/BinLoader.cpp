/*
 * Reads a file, decodes it into an archive, and then calls back with the caller's id, whether or
 * not that worked.
 */
#include "utils/loader/BinLoader.h"

#include "platform/Report.h"
#include "platform/net/UrlLoader.h"

namespace utils {

void BinLoader::load(const std::string& url, Callback<std::string> callBack, const std::string& id) {
    _callBack = std::move(callBack);
    loadUrl(url, callback(&BinLoader::onRead, url, id));
}

void BinLoader::onRead(const std::string& url, const std::string& id, const Result<Bytes>& bytes) {
    if (bytes) {
        if (auto archive = Archive::decode(*bytes))
            _object = std::make_shared<const Archive>(std::move(*archive));
        else
            report(Problem::BadContent, url + ": " + archive.error());
    }
    // Outside the test, so that a failed read also ends the wait. The id says nothing of success;
    // object() does.
    _callBack(id);
}

} // namespace utils
