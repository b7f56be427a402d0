/*
 * Finds a canned answer by method name, decodes it and passes it on before `call` returns. The
 * call's arguments play no part in the choice.
 */
#include "fw/core/services/cloud/AMFFakeCloudService.h"

#include "fw/tools/data/SerializationTool.h"
#include "fw/tools/loggers/Log.h"

namespace fw {

void AMFFakeCloudService::connect(const std::string& url, Callback<Value>, Callback<>) {
    _results.open(url);
}

void AMFFakeCloudService::call(const std::string& method, Callback<Value> onComplete, Callback<Value> onError,
                               Callback<>, const Value::List&) {
    const auto canned = _results.find(method);
    if (!canned)
        return onError(canned.error());
    // Without a listener the text is not even decoded, so a malformed answer is not reported.
    if (!onComplete)
        return;
    // Text that cannot be decoded falls through to the error callback, in a message that names the
    // method and its parent.
    if (const auto result = SerializationTool::readObjectFromStringBytes(canned->text()))
        return onComplete(*result);
    onError("La méthode " + canned->parent().attribute("name") + "." + canned->attribute("name") +
            " renvoie un objet mal sérialisé");
}

void AMFFakeCloudService::getConfig(Callbacks callbacks) {
    Log::d("calling getConfig", this);
    ICloudService::getConfig(callbacks);
}

} // namespace fw
