// A web view that is never shown, through which the game asks the device's browser about itself.
//
// It stands in for a browser engine and runs one form of script function, which passes a member of `navigator`
// (userAgent, language, appName or appVersion) over the bridge to a named callback:
//
//     function getAgent() { bridge.call("onAgent", navigator.userAgent); }
//
// Every answer comes on a later turn of the loop.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <map>
#include <string>

namespace platform {

class HiddenWebView : public EventDispatcher {
public:
    /// The loaded page's functions can be called.
    static constexpr EventType<> PAGE_READY{"HiddenWebView.pageReady"};
    /// A load or a call came to nothing, with the reason. Every load fails on a device without a web view.
    static constexpr EventType<std::string> FAILED{"HiddenWebView.failed"};

    /// Readies the script bridge; here that takes no more than a turn of the loop.
    static void prepareBridge(Callback<> onPrepared);

    void addCallback(const std::string& name, Callback<std::string> callback);
    void loadString(const std::string& html);
    void call(const std::string& function);

protected:
    void tearDown() override;

private:
    struct ScriptFunction {
        std::string callback;
        std::string member;
    };

    void load(const std::string& html);
    void run(const std::string& function);

    std::map<std::string, Callback<std::string>> _callbacks;
    std::map<std::string, ScriptFunction> _functions;
};

} // namespace platform
