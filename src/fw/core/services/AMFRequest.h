#pragma once

#include "fw/Prelude.h"

namespace fw {

/// The responder of one remote call: it turns the connection's answer into exactly one of the caller's callbacks.
/// The connection that holds its two handlers keeps it alive.
class AMFRequest : public Object {
public:
    static constexpr const char* NO_DATA = "ERROR - No data retrieved from server.";

    AMFRequest(Callback<Value> onComplete, Callback<Value> onError);

    Callback<Value> successHandler() { return callback(&AMFRequest::onSuccess); }
    Callback<Value> failureHandler() { return callback(&AMFRequest::onFailure); }

    bool keptAliveByCallbacks() const override { return true; }

private:
    /// A null result is a failure.
    void onSuccess(const Value& result);
    void onFailure(const Value& info);

    Callback<Value> _onComplete;
    Callback<Value> _onError;
};

/// The form in which the services log a failure: {msg: "ERROR", detail}.
Value errorRecord(const Value& detail);

} // namespace fw
