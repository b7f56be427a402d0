// The device's crash reporter: it sends what a crash leaves behind, tagged with the user it was told of. A phone has
// one; a desktop has none.
#pragma once

#include "platform/events/Object.h"

#include <string>

namespace platform {

class CrashReporter : public Object {
public:
    /// Null on a desktop, which has none.
    static CrashReporter* current();
    /// Takes the place of the stand-in.
    static void install(Ref<CrashReporter> reporter);

    virtual void setDebugMode(bool debug) = 0;
    virtual void start() = 0;
    virtual void setUserIdentifier(const std::string& identifier) = 0;
};

/// The stand-in: no crash leaves this machine, so it only records what it was told, for a test to ask.
class RecordingCrashReporter : public CrashReporter {
public:
    void setDebugMode(bool debug) override { _debug = debug; }
    void start() override { _started = true; }
    void setUserIdentifier(const std::string& identifier) override { _userIdentifier = identifier; }

    bool debug() const { return _debug; }
    bool started() const { return _started; }
    const std::string& userIdentifier() const { return _userIdentifier; }

private:
    bool _debug = false;
    bool _started = false;
    std::string _userIdentifier;
};

} // namespace platform
