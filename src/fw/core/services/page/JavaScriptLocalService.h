#pragma once

#include "fw/Prelude.h"
#include "platform/device/HostPage.h"

namespace fw {

/// Plain calls to and from the page that hosts the application.
class ILocalService {
public:
    virtual ~ILocalService() = default;

    /// What the page's function returned.
    virtual Value call(const std::string& method, const Value::List& arguments = {}) = 0;
    virtual void addCallback(const std::string& methodName, HostPage::Function functionToCall) = 0;
};

/// Speaks to the page's script. Without a page it only logs, and a call gives null.
class JavaScriptLocalService : public ILocalService {
public:
    Value call(const std::string& method, const Value::List& arguments = {}) override;
    void addCallback(const std::string& methodName, HostPage::Function functionToCall) override;

    /// Logs when there is no page.
    bool hasPage() const;
};

} // namespace fw
