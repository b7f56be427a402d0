/*
 * Plays the part of a gateway: connect takes its url as the id of a loaded configuration, and call
 * answers from that before it returns.
 */
#include "fw/core/services/FakeAMFService.h"

#include "fw/tools/data/SerializationTool.h"
#include "fw/tools/loggers/Log.h"

namespace fw {

FakeAMFService::FakeAMFService() {
    Log::d("CREATED", this);
}

void FakeAMFService::connect(const std::string& url, Callback<Value>, Callback<>) {
    _results.open(url);
}

// The arguments are ignored, so the answer depends on the method's name and the opened
// configuration alone.
void FakeAMFService::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError, Callback<>,
                          const Value::List&) {
    const auto canned = _results.find(method);
    if (!canned)
        onError(canned.error());
    else if (onComplete)
        onComplete(*SerializationTool::readObjectFromStringBytes(canned->text()));
}

} // namespace fw
