#pragma once

#include "fw/Prelude.h"
#include "platform/device/DeviceProfile.h"

namespace platform {
class HiddenWebView;
}

namespace fw {

/// Asks a page in a hidden web view for the members of its `navigator`, one after the other.
class NavigatorReader : public Object {
public:
    /// `onDone` comes exactly once, on a later turn; after a failed step, with nothing.
    explicit NavigatorReader(Callback<std::optional<Navigator>> onDone) : _onDone(std::move(onDone)) {}

protected:
    void setUp() override;
    void tearDown() override;

private:
    void loadPage();
    void askNext();
    void onAnswer(std::string Navigator::*member, const std::string& value);
    void onFailed(const std::string& reason);
    void finish(const std::optional<Navigator>& navigator);

    Callback<std::optional<Navigator>> _onDone;
    Ref<HiddenWebView> _webView;
    Navigator _navigator;
    std::size_t _asked = 0;
};

} // namespace fw
