// The script bridge to a web page in which the application is embedded. A phone or a desktop has none.
#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"

namespace platform {

class HostPage {
public:
    /// What the page calls, with the script's arguments.
    using Function = Callback<Value::List>;

    /// Null unless an embedding has put its page here.
    static inline Ref<HostPage> current;

    virtual ~HostPage() = default;

    /// Runs a function of the page's script and gives what it returned.
    virtual Value call(const std::string& function, const Value::List& arguments) = 0;
    /// Lets the page's script call `function` by that name, in place of any earlier one.
    virtual void addCallback(const std::string& name, Function function) = 0;
};

} // namespace platform
