/*
 * Loads one picture at a time through the loader that LoaderManagement provides for its url. load
 * starts that loader at once and posts watch, which registers for the outcome on a later turn;
 * onCompleted or onFailed then passes the outcome to the delegate's listeners. _url ties the steps
 * together: it stays set after a success and is emptied by unload and by a failure.
 */
#include "utils/loader/PngLoader.h"

#include "platform/time/Loop.h"
#include "utils/loader/LoaderManagement.h"

namespace utils {

void PngLoader::load(const std::string& url, const Callback<Ref<const Bitmap>>& onLoaded) {
    if (url == _url || url.empty() || destroyed())
        return;
    unload();
    _url = url;
    if (onLoaded)
        delegate.add(LOADED, onLoaded);
    LoaderManagement::getInstance().getLoaderImage(url)->load();
    // The url travels with the call, so a watch posted for a url that has since been replaced
    // registers nothing.
    Loop::post(callback(&PngLoader::watch, url));
}

void PngLoader::unload() {
    // Must come before the clear, because stopWaiting removes the callbacks by _url.
    stopWaiting();
    _url.clear();
}

void PngLoader::tearDown() {
    unload();
    delegate.clear();
    Object::tearDown();
}

void PngLoader::watch(const std::string& url) {
    // Either of the two may answer at once, and the answer may unload this loader.
    if (url == _url)
        LoaderManagement::getInstance().addFailedC(url, callback(&PngLoader::onFailed));
    if (url == _url)
        LoaderManagement::getInstance().addCompletedC(url, callback(&PngLoader::onCompleted));
}

void PngLoader::onCompleted() {
    const Ref<const Bitmap> bitmap = LoaderManagement::getInstance().getLoader(_url)->bitmap();
    stopWaiting();
    delegate.getFunction(PROGRESS)(1);
    delegate.getFunction(LOADED)(bitmap);
}

void PngLoader::onFailed() {
    // The text is built first, since unload empties _url.
    const std::string text = _url + " could not be loaded";
    unload();
    delegate.getFunction(ERROR)(text);
}

void PngLoader::stopWaiting() {
    LoaderManagement::getInstance().removeCompletedC(_url, callback(&PngLoader::onCompleted));
    LoaderManagement::getInstance().removeFailedC(_url, callback(&PngLoader::onFailed));
}

} // namespace utils
