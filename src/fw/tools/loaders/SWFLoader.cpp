/*
 * Works through the requested URLs in order, with _next marking the one to come. A movie already
 * in SWFManager::SWF is delivered again without being created; others are created in a posted call
 * and stored first. A URL that names no movie ends the request, and those after it are not tried.
 */
#include "fw/tools/loaders/SWFLoader.h"

#include "fw/Consts.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/time/Loop.h"

namespace fw {

void SWFLoader::loadSWF(Request request) {
    if (destroyed())
        return;
    _request = std::move(request);
    _next = 0;
    adoptVersion();
    if (_request.urls.empty())
        _request.onError("");
    else
        requestNext();
}

void SWFLoader::tearDown() {
    _request = {};
    Object::tearDown();
}

void SWFLoader::adoptVersion() {
    // If both names are given, "swfVersion" wins because it is read last.
    for (const char* name : {"version", "swfVersion"}) {
        if (_request.loaderInfo.contains(name))
            Consts::VERSION = _request.loaderInfo[name];
    }
}

void SWFLoader::requestNext() {
    if (_next >= _request.urls.size()) {
        _request.onComplete();
        return end();
    }
    // Copied, so that the URL survives a callback that replaces or clears the request.
    const std::string url = _request.urls[_next++];
    if (SWFManager::SWF.contains(url))
        deliver(url);
    else
        Loop::post(callback(&SWFLoader::load, url));
}

void SWFLoader::load(const std::string& url) {
    // Only the factory sees the version: "a.lib" becomes "a.lib?version=12" for it, while the
    // table keeps the plain URL that requestNext looks up.
    const std::string versioned = UtilsString::contains(url, "version=") ? url : url + "?version=" + Consts::VERSION;
    const Ref<Object> root = LibraryMovies::create(versioned, _request.loaderInfo);
    if (!root) {
        _request.onError(url);
        return end();
    }
    SWFManager::SWF[url] = root;
    _request.onProgress(url, 1);
    deliver(url);
}

void SWFLoader::deliver(const std::string& url) {
    _request.onLoaded(url, SWFManager::SWF[url]);
    requestNext();
}

void SWFLoader::end() {
    if (_autoClean)
        clean();
}

} // namespace fw
