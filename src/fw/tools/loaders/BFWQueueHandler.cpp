/*
 * Registers handlers in a delegate under the queue's name plus an outcome, and rebuilds that key
 * from currentQueueName when a report comes in. The name must therefore be set before a queue
 * starts to load.
 */
#include "fw/tools/loaders/BFWQueueHandler.h"

namespace fw {
namespace {

using Report = EventType<LoaderEvent>;

constexpr const char* PROGRESS = "Progress";
constexpr const char* COMPLETE = "Complete";
constexpr const char* ERROR = "Error";

} // namespace

void BFWQueueHandler::addHandlers(const std::string& queueName, const LoaderQueue::Reports& handlers) {
    add(queueName + PROGRESS, handlers.onProgress);
    add(queueName + COMPLETE, handlers.onComplete);
    add(queueName + ERROR, handlers.onError);
}

LoaderQueue::Reports BFWQueueHandler::reports() {
    return {.onProgress = callback(&BFWQueueHandler::onQueueProgressHandler),
            .onComplete = callback(&BFWQueueHandler::onQueueCompleteHandler),
            .onError = callback(&BFWQueueHandler::onQueueErrorHandler)};
}

void BFWQueueHandler::onQueueProgressHandler(const LoaderEvent& event) {
    route(currentQueueName + PROGRESS, event);
}

void BFWQueueHandler::onQueueCompleteHandler(const LoaderEvent& event) {
    // The exchange empties the name before the handler runs and still yields the old one for the
    // key: "cards" is routed to "cardsComplete".
    route(std::exchange(currentQueueName, {}) + COMPLETE, event);
}

// The name stays set after an error, so the queue's further reports still find their handlers.
void BFWQueueHandler::onQueueErrorHandler(const LoaderEvent& event) {
    route(currentQueueName + ERROR, event);
}

void BFWQueueHandler::add(const std::string& name, const Callback<LoaderEvent>& handler) {
    if (handler)
        _delegate.add(Report(name), handler);
}

void BFWQueueHandler::route(const std::string& name, const LoaderEvent& event) {
    if (_delegate.eventExist(Report(name)))
        _delegate.call(Report(name), event);
}

} // namespace fw
