#pragma once

#include "fw/core/services/CannedResults.h"
#include "fw/core/services/cloud/ICloudService.h"

namespace fw {

/// Answers the cloud's operations at once with canned results. Its URL is the id of their configuration.
class AMFFakeCloudService : public ICloudService {
public:
    void connect(const std::string& url, Callback<Value> onError = {}, Callback<> onNoNetworkAvailable = {}) override;
    void call(const std::string& method, Callback<Value> onComplete = {}, Callback<Value> onError = {},
              Callback<> onNoNetworkAvailable = {}, const Value::List& arguments = {}) override;

    void getConfig(Callbacks callbacks = {}) override;

private:
    CannedResults _results;
};

} // namespace fw
