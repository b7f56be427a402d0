#pragma once

#include "fw/core/services/CannedResults.h"
#include "fw/core/services/IRemoteService.h"

namespace fw {

/// Answers at once with canned results, for work without a server. Its URL is the id of their configuration.
/// A result that cannot be decoded throws.
class FakeAMFService : public IRemoteService {
public:
    FakeAMFService();

    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override;
    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override;

private:
    CannedResults _results;
};

} // namespace fw
