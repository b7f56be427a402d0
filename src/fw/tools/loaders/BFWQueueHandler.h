#pragma once

#include "fw/tools/callbacks/Delegate.h"
#include "platform/net/LoaderQueue.h"

namespace fw {

/// Routes the reports of the queue that is loading to the handlers registered under that queue's name.
class BFWQueueHandler : public Object {
public:
    /// Each handler that is given replaces the queue's earlier one.
    void addHandlers(const std::string& queueName, const LoaderQueue::Reports& handlers);
    /// What every queue reports to.
    LoaderQueue::Reports reports();

    void onQueueProgressHandler(const LoaderEvent& event);
    /// The queue has stopped loading by the time its handler runs, so that one may start the next.
    void onQueueCompleteHandler(const LoaderEvent& event);
    void onQueueErrorHandler(const LoaderEvent& event);

    const Delegate& delegate() const { return _delegate; }

    /// Empty while no queue is loading.
    std::string currentQueueName;

private:
    void add(const std::string& name, const Callback<LoaderEvent>& handler);
    void route(const std::string& name, const LoaderEvent& event);

    Delegate _delegate;
};

} // namespace fw
