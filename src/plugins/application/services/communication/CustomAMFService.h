#pragma once

#include "fw/core/services/IRemoteService.h"
#include "fw/core/services/RequestSigner.h"
#include "plugins/application/Prelude.h"

namespace game {

/// The game's remote service: it signs each call and sends it on a connection of its own.
class CustomAMFService : public IRemoteService {
public:
    /// Only keeps the URL for the next calls.
    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override;
    /// `onNoNetworkAvailable` runs when no readable answer comes.
    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override;

private:
    std::string _url;
    RequestSigner _signer;
};

} // namespace game
