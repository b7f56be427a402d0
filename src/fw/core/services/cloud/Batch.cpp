#include "fw/core/services/cloud/Batch.h"

#include "platform/data/Json.h"

namespace fw {
namespace {

constexpr const char* NO_DATA = "ERROR - No data retreived from server.";

} // namespace

void Batch::add(const std::string& method, const CloudCallbacks& callbacks, const Value::List& arguments) {
    _content.push(Value::record({{"id", ID}, {"method", method}, {"params", arguments}}));
    _handlers[ID++] = callbacks;
}

std::string Batch::content() const {
    return encodeJson(_content);
}

void Batch::onBatchComplete(const Value& result) {
    if (result.isNullish())
        return onBatchError(NO_DATA);
    for (const Value& record : result.items())
        deliver(record);
    for (const auto& member : result.members())
        deliver(member.value);
}

void Batch::deliver(const Value& record) {
    const auto call = _handlers.find(record["id"].toInt(-1));
    if (call == _handlers.end())
        return;
    if (record["results"].isNullish())
        call->second.onError(NO_DATA);
    else
        call->second.onComplete(record["results"]);
}

void Batch::onBatchError(const Value& message) {
    for (const auto& [id, callbacks] : std::map(_handlers))
        callbacks.onError(message);
}

void Batch::onNoNetworkAvailable() {
    if (!_handlers.empty())
        _handlers.rbegin()->second.onNoNetworkAvailable();
}

} // namespace fw
