#pragma once

#include "fw/core/services/cloud/ICloudService.h"

#include <map>

namespace fw {

/// Several cloud calls that travel as one. While it is in flight the request keeps it alive. Sending does not empty it.
class Batch : public Object {
public:
    /// The id of the next call, in whichever batch.
    static inline int ID = 0;

    /// The latest call's `onNoNetworkAvailable`, even an empty one, serves the whole batch.
    void add(const std::string& method, const CloudCallbacks& callbacks = {}, const Value::List& arguments = {});

    /// The request: a JSON list of {id, method, params}.
    std::string content() const;

    /// Hands each {id, results} record to its call. A call that the answer leaves out hears nothing.
    void onBatchComplete(const Value& result);
    void onBatchError(const Value& message);
    void onNoNetworkAvailable();

    bool keptAliveByCallbacks() const override { return true; }

private:
    void deliver(const Value& record);

    Value _content = Value::list();
    std::map<int, Callback<Value>> _onCompleteHandlers;
    std::map<int, Callback<Value>> _onErrorHandlers;
    Callback<> _onNoNetworkAvailableHandler;
};

} // namespace fw
