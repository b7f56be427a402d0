/*
 * Reads a texture file, checks it with inspectAtf, keeps the bytes, and hands them to the callback
 * held by the delegate.
 */
#include "utils/loader/AtfLoader.h"

#include "platform/Report.h"
#include "platform/display/Atf.h"
#include "platform/net/UrlLoader.h"

namespace utils {

void AtfLoader::load(const std::string& url, const Callback<Ref<const Bytes>>& onLoaded, Callback<> onFailure) {
    if (destroyed())
        return;
    if (onLoaded)
        _delegate.add(ATF_LOADED, onLoaded);
    loadUrl(url, callback(&AtfLoader::onRead, url, std::move(onFailure)));
}

// Both failures return before atf is set, so the bytes of an earlier load stay.
void AtfLoader::onRead(const std::string& url, const Callback<>& onFailure, const Result<Bytes>& bytes) {
    if (!bytes)
        return onFailure();
    if (!inspectAtf(*bytes)) {
        report(Problem::BadContent, url + ": damaged texture");
        return onFailure();
    }
    // Set before the call, so that the callback can already read the field.
    atf = std::make_shared<const Bytes>(*bytes);
    _delegate.getFunction(ATF_LOADED)(atf);
}

} // namespace utils
