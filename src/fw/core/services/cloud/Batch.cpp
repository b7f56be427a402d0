/*
 * Queues calls under ids from one process-wide counter, encodes the queue as JSON, and uses the
 * same ids to lead each answer record back to its handler.
 */
#include "fw/core/services/cloud/Batch.h"

#include "platform/ProcessState.h"
#include "platform/data/Json.h"

namespace fw {
namespace {

constexpr const char* NO_DATA = "ERROR - No data retreived from server.";

} // namespace

void Batch::add(const std::string& method, const CloudCallbacks& callbacks, const Value::List& arguments) {
    _content.push(Value::record({{"id", ID}, {"method", method}, {"params", arguments}}));
    _onCompleteHandlers[ID] = callbacks.onComplete;
    _onErrorHandlers[ID] = callbacks.onError;
    _onNoNetworkAvailableHandler = callbacks.onNoNetworkAvailable;
    ++ID;
}

std::string Batch::content() const {
    return encodeJson(_content);
}

void Batch::onBatchComplete(const Value& result) {
    if (result.isNullish())
        return onBatchError(NO_DATA);
    // Records may come as the items of a list or as the members of a record, whose member names
    // are ignored.
    for (const Value& record : result.items())
        deliver(record);
    for (const auto& member : result.members())
        deliver(member.value);
}

void Batch::deliver(const Value& record) {
    // The fallback of -1 finds no handler, since ids count up from 0.
    const int id = record["id"].toInt(-1);
    // A record with id 4 and null results goes to the error handler of call 4.
    const bool answered = !record["results"].isNullish();
    auto& handlers = answered ? _onCompleteHandlers : _onErrorHandlers;
    const auto handler = handlers.find(id);
    if (handler == handlers.end())
        return;
    if (answered)
        handler->second(record["results"]);
    else
        handler->second(NO_DATA);
}

void Batch::onBatchError(const Value& message) {
    // Loops over a copy, so a call that a handler adds meanwhile is not told of this failure.
    for (const auto& [id, onError] : std::map(_onErrorHandlers))
        onError(message);
}

void Batch::onNoNetworkAvailable() {
    _onNoNetworkAvailableHandler();
}

namespace {

const bool kept = (platform::ProcessState::keep(Batch::ID), true);

} // namespace

} // namespace fw
