#pragma once

#include "fw/core/services/NetworkGate.h"
#include "fw/core/services/SignedConnection.h"
#include "fw/core/services/cloud/ICloudService.h"

namespace fw {

/// The cloud's operations as signed AMF3 calls.
class AMFCloudService : public ICloudService {
public:
    AMFCloudService();

    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override;
    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override;

private:
    SignedConnection _connection;
};

/// An `AMFCloudService` for phones, which may have no network.
class AMFCloudMobileService final : public NetworkGate<AMFCloudService> {};

} // namespace fw
