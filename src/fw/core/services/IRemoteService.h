#pragma once

#include "fw/Prelude.h"

namespace fw {

/// Remote procedure calls. At most one of a call's three callbacks runs, and any of them may be empty.
/// There is no time-out and no retry.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;

    virtual void connect(const std::string& url, Callback<Value> onError = {},
                         Callback<> onNoNetworkAvailable = {}) = 0;

    /// `onError` receives the server's fault record, or a text.
    virtual void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
                      Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) = 0;
};

} // namespace fw
