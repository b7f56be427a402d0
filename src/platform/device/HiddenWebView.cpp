/*
 * Answers questions about the device's browser by picking names out of the page's text; no script
 * is executed. `load` turns each function of the page into a pair of callback name and `navigator`
 * member, and `run` looks that pair up and hands the member's value to the callback registered
 * under the name. A call therefore needs both a loaded page and an added callback, or it ends in
 * `FAILED`.
 */
#include "platform/device/HiddenWebView.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/time/Loop.h"

#include <algorithm>

namespace platform {
namespace {

using Member = std::pair<std::string_view, std::string Navigator::*>;

constexpr Member MEMBERS[] = {
    {"userAgent", &Navigator::userAgent},
    {"language", &Navigator::language},
    {"appName", &Navigator::appName},
    {"appVersion", &Navigator::appVersion},
};

/// What follows the first `opening`, up to the first of the `closers`.
std::string between(std::string_view text, std::string_view opening, std::string_view closers) {
    // An empty `opening` matches at the start of the text, and without a closer the rest is taken.
    const auto start = text.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start + opening.size());
    return std::string(trimmed(text.substr(0, text.find_first_of(closers))));
}

} // namespace

void HiddenWebView::prepareBridge(Callback<> onPrepared) {
    Loop::post(std::move(onPrepared));
}

void HiddenWebView::addCallback(const std::string& name, Callback<std::string> callback) {
    _callbacks[name] = std::move(callback);
}

void HiddenWebView::loadString(const std::string& html) {
    Loop::post(callback(&HiddenWebView::load, html));
}

void HiddenWebView::call(const std::string& function) {
    Loop::post(callback(&HiddenWebView::run, function));
}

void HiddenWebView::load(const std::string& html) {
    if (!Device::current().profile().navigator) {
        dispatchEvent(FAILED, "this device has no web view");
        return;
    }
    // The functions of the previous page must not stay callable.
    _functions.clear();
    // For the piece `getAgent() { bridge.call("onAgent", navigator.userAgent); }` this stores
    // "getAgent" with "onAgent" and "userAgent". Parts not found become empty strings, which `run`
    // refuses.
    for (const std::string& source : split(html, "function ")) {
        _functions[between(source, "", "(")] = {between(source, "bridge.call(\"", "\""),
                                                between(source, "navigator.", ")")};
    }
    dispatchEvent(PAGE_READY);
}

void HiddenWebView::run(const std::string& function) {
    const auto& navigator = Device::current().profile().navigator;
    // An unknown name gets an empty entry here; its empty member matches nothing in `MEMBERS`, so
    // the next check reports it.
    const ScriptFunction script = _functions[function];
    const auto member = std::ranges::find(MEMBERS, script.member, &Member::first);
    if (!navigator || member == std::end(MEMBERS) || !_callbacks.contains(script.callback)) {
        dispatchEvent(FAILED, "the page cannot run " + function);
        return;
    }
    _callbacks[script.callback]((*navigator).*member->second);
}

void HiddenWebView::tearDown() {
    // A `run` still waiting in the loop then finds no callback to call.
    _callbacks.clear();
    EventDispatcher::tearDown();
}

} // namespace platform
