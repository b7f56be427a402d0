// Reports milestones to the attribution service through the phone's extension. On a desktop there is none, and every
// call is skipped.
#pragma once

#include "fw/Prelude.h"
#include "platform/device/Extension.h"

namespace adjustio {

using namespace platform;

class AdjustIO : public EventDispatcher {
public:
    static AdjustIO& getInstance();

    void initialize(const std::string& applicationToken, bool debug = false);
    /// Android only.
    void onStart();
    void onStop();
    /// `parameters` is a record; it goes out as name, value, name, value.
    void trackEvent(const std::string& eventToken, const Value& parameters = {});
    /// All but Android.
    void enableEventBuffering();
    /// Android only.
    void registerInstallReferrer(const std::string& referrer);

    /// The flat list that the extension takes for a record.
    static Value::List flatten(const Value& parameters);

private:
    friend class platform::Factory;
    AdjustIO() = default;
    void setUp() override;

    void send(const std::string& name, const Value::List& arguments = {});
    void onStatus(const std::string& code, const std::string& level);

    Ref<Extension> _extCtx;
    bool _debug = false;
};

} // namespace adjustio
