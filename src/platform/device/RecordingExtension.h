// The stand-in of an extension that reports to an outside service: it keeps every call it was given, in order, so that
// a test can ask what the game told it.
#pragma once

#include "platform/device/Extension.h"

#include <vector>

namespace platform {

class RecordingExtension : public Extension {
public:
    struct Received {
        std::string name;
        Value::List arguments;
    };

    void call(const std::string& name, const Value::List& arguments) override;

    const std::vector<Received>& calls() const { return _calls; }
    /// The calls of that name.
    std::vector<Received> callsOf(std::string_view name) const;

protected:
    virtual void answer(const std::string&, const Value::List&) {}

private:
    std::vector<Received> _calls;
};

/// The install source: the first "initialize" of the device reports the install, with no referrer, until it has been
/// told that the install was tracked; after that it only says so.
class LocalInstallSource : public RecordingExtension {
protected:
    void answer(const std::string& name, const Value::List& arguments) override;
};

} // namespace platform
