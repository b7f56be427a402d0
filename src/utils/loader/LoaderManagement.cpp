/*
 * Keeps a loader and its vars by url, beside a list of waiters, each wanting a url's loader to
 * reach a status. Loaders do not announce their changes: onFrame() compares statuses, and is
 * hooked to the frame loop only while somebody waits. A waiter is removed before it is called, so
 * one registration gives one call. Nothing here starts a load; that is left to whoever takes the
 * loader.
 */
#include "utils/loader/LoaderManagement.h"

#include "platform/ProcessState.h"

#include "fw/tools/loggers/Log.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <stdexcept>

namespace utils {

LoaderManagement& LoaderManagement::getInstance() {
    static platform::ProcessWide<Ref<LoaderManagement>> instance([] { return make<LoaderManagement>(); });
    return **instance;
}

// False for an unknown url, whatever the status, Ready included.
bool LoaderManagement::isLoaderStatus(Url url, LoaderStatus status) const {
    const Ref<LoaderItem> loader = getLoader(url);
    return loader && loader->status() == status;
}

Ref<LoaderItem> LoaderManagement::getLoader(Url url) const {
    const auto found = _loaders.find(url);
    return found == _loaders.end() ? nullptr : found->second;
}

Value LoaderManagement::getLoaderVars(Url url) const {
    const auto found = _vars.find(url);
    return found == _vars.end() ? Value() : found->second;
}

void LoaderManagement::setLoader(const Ref<LoaderItem>& loader, Value vars) {
    if (!loader) {
        const std::string message = "LoaderItem est null, Verifiez la function setLoader";
        if (debug)
            Log::e("Error : " + message, this);
        throw std::invalid_argument(message);
    }
    // Replaces the url's earlier loader. Waiters hold the url and not the loader, so from here on
    // they watch the new one.
    _loaders[loader->url()] = loader;
    setLoaderVars(loader->url(), std::move(vars));
}

void LoaderManagement::setLoaderVars(Url url, Value vars) {
    _vars[url] = std::move(vars);
}

Ref<LoaderItem> LoaderManagement::getLoaderImage(Url url, Value vars) {
    return sharedLoader(LoaderItem::Kind::Image, url, std::move(vars));
}

Ref<LoaderItem> LoaderManagement::getLoaderSWF(Url url, Value vars) {
    return sharedLoader(LoaderItem::Kind::Movie, url, std::move(vars));
}

Ref<LoaderItem> LoaderManagement::getLoaderMP3(Url url, Value vars) {
    return sharedLoader(LoaderItem::Kind::Sound, url, std::move(vars));
}

void LoaderManagement::addC(Url url, Call fct, LoaderStatus status) {
    if (isLoaderStatus(url, status))
        return fct();
    const Waiter waiter{url, status, fct};
    // A duplicate has the same url, status and callback; one callback may therefore wait for two
    // statuses of a url.
    if (std::ranges::count(_waiters, waiter) > 0)
        return;
    _waiters.push_back(waiter);
    trace("addCallback", waiter);
    updateFrameHook();
}

void LoaderManagement::removeC(Url url, Call fct, LoaderStatus status) {
    const Waiter waiter{url, status, fct};
    if (std::erase(_waiters, waiter) > 0)
        trace("removeCallback", waiter);
    updateFrameHook();
}

void LoaderManagement::releaseC() {
    _waiters.clear();
    updateFrameHook();
    if (debug)
        Log::i("Info : releaseCallback", this);
}

// The kind counts only when the loader is made: a later request for the url gets the same loader,
// whatever kind it names, and its vars replace the earlier ones whole.
Ref<LoaderItem> LoaderManagement::sharedLoader(LoaderItem::Kind kind, Url url, Value vars) {
    if (url.empty())
        return nullptr;
    if (isLoaderExist(url)) {
        setLoaderVars(url, std::move(vars));
    } else {
        vars.set("name", url);
        if (kind == LoaderItem::Kind::Sound)
            vars.set("autoPlay", false);
        setLoader(make<LoaderItem>(kind, url), std::move(vars));
    }
    return getLoader(url);
}

void LoaderManagement::onFrame() {
    // Walks a copy, because the calls may change _waiters. Those added meanwhile wait for the next
    // frame.
    for (std::vector<Waiter> turn = _waiters; !turn.empty(); turn.pop_back()) {
        const Waiter& waiter = turn.back();
        // The count leaves out a waiter that an earlier call of this turn has removed. A status
        // that came and went between two frames is not noticed.
        const bool isDue = isLoaderStatus(waiter.url, waiter.status) && std::ranges::count(_waiters, waiter) > 0;
        // A waiter with an empty callback is dropped whatever the status, so that it cannot keep
        // the frame hook alive.
        if (isDue || !waiter.call) {
            // Comes before the call: done afterwards, it would also take away the same waiter if
            // the callback had registered it again.
            removeC(waiter.url, waiter.call, waiter.status);
            waiter.call();
        }
    }
}

// Must follow each change of _waiters, since the hook depends on whether the list is empty.
void LoaderManagement::updateFrameHook() {
    if (_waiters.empty())
        Loop::enterFrame().remove(callback(&LoaderManagement::onFrame));
    else
        Loop::enterFrame().add(callback(&LoaderManagement::onFrame));
}

void LoaderManagement::trace(const char* action, const Waiter& waiter) const {
    // The status is logged as its place in the enum: Completed shows as 2.
    if (debug)
        Log::i("Info : " + std::string(action) + " -> url = " + waiter.url +
                   " / status = " + std::to_string(static_cast<int>(waiter.status)),
               this);
}

namespace {

const bool kept = (platform::ProcessState::keep(LoaderManagement::debug), true);

} // namespace

} // namespace utils
