// Reports the referrer of the install, which the phone's extension knows on Android.
#pragma once

#include "platform/device/Extension.h"
#include "sourcetracking/SourceTrackingEvent.h"

namespace sourcetracking {

class SourceTracking : public EventDispatcher {
public:
    static SourceTracking& getInstance();

    /// Elsewhere than on Android there is nothing to learn: the install is told tracked before this returns.
    void initialize(bool debug = false);
    /// Tells the extension that the install has been reported.
    void notifyInstallationTracking();

private:
    friend class platform::Factory;
    SourceTracking() = default;
    void setUp() override;

    void onStatus(const std::string& code, const std::string& level);
    void raiseInstall(const std::string& level);

    Ref<Extension> _extCtx;
    bool _debug = false;
};

} // namespace sourcetracking
