#pragma once

#include "fw/tools/system/SystemProperties.h"

namespace fw {

/// A service that first asks the device for a network. Without one it sends nothing, and only calls
/// `onNoNetworkAvailable`.
template <class Service>
class NetworkGate : public Service {
public:
    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override {
        if (SystemProperties::isConnected())
            Service::connect(url, onError, onNoNetworkAvailable);
        else
            onNoNetworkAvailable();
    }

    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override {
        if (SystemProperties::isConnected())
            Service::call(method, onComplete, onError, onNoNetworkAvailable, arguments);
        else
            onNoNetworkAvailable();
    }
};

} // namespace fw
