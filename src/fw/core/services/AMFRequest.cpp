/*
 * Settles a remote call: either path clears both callbacks before it runs the chosen one, and a
 * null result is handed to the failure path.
 */
#include "fw/core/services/AMFRequest.h"

#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/Secrets.h"

namespace fw {

AMFRequest::AMFRequest(Callback<Value> onComplete, Callback<Value> onError)
    : _onComplete(std::move(onComplete)), _onError(std::move(onError)) {}

void AMFRequest::onSuccess(const Value& result) {
    if (result.isNullish()) {
        onFailure(NO_DATA);
        return;
    }
    _onError = nullptr;
    std::exchange(_onComplete, nullptr)(result);
}

void AMFRequest::onFailure(const Value& info) {
    Log::d(errorRecord(info), this);
    _onComplete = nullptr;
    // The caller gets the info as it came; only the logged record goes through maskSecrets.
    std::exchange(_onError, nullptr)(info);
}

Value errorRecord(const Value& detail) {
    return Value::record({{"msg", "ERROR"}, {"detail", maskSecrets(detail)}});
}

} // namespace fw
