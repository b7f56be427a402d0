#pragma once

#include "fw/core/services/IRemoteService.h"
#include "fw/core/services/NetworkGate.h"
#include "fw/core/services/SignedConnection.h"

namespace fw {

/// Signed AMF3 calls to a gateway.
class AMFService : public IRemoteService {
public:
    AMFService();

    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override;
    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override;

private:
    SignedConnection _connection;
};

/// An `AMFService` for phones, which may have no network.
class AMFMobileService final : public NetworkGate<AMFService> {};

} // namespace fw
