#pragma once

#include "fw/tools/loaders/BFWQueueHandler.h"
#include "fw/tools/loaders/LoadedContent.h"

#include <deque>
#include <map>

namespace fw {

/// Named load queues, of which one loads at a time. A name without a queue, a name used twice and a second start
/// during a load are programming errors, and throw.
class BFWQueueLoader : public Object {
public:
    static BFWQueueLoader& getInstance();

    void createQueue(const std::string& queueName);
    void deleteQueue(const std::string& queueName);

    /// The URL's last three characters decide what the file is read as. With an unknown suffix nothing is appended.
    void append(const std::string& queueName, const std::string& url, const std::string& id, double estimatedBytes);
    /// The queue need not exist yet.
    void addQueueHandlers(const std::string& queueName, Callback<LoaderEvent> completeHandler = {},
                          Callback<LoaderEvent> progressHandler = {}, Callback<LoaderEvent> errorHandler = {});
    void startQueue(const std::string& queueName);

    /// Empty for an unknown queue or id, and for a file that failed.
    LoadedContent getContent(const std::string& queueName, const std::string& id) const;

private:
    friend class platform::Factory;

    struct Queue {
        Ref<LoaderQueue> files;
        /// Ids and URLs of library movies, which are compiled in and never fetched.
        std::deque<std::pair<std::string, std::string>> movies;
        std::map<std::string, Ref<LoadedContent>> contents;
    };

    BFWQueueLoader() = default;

    Queue& queue(const std::string& queueName, const char* operation);
    void createMovies(const std::string& queueName);

    std::map<std::string, Queue> _queues;
    Ref<BFWQueueHandler> _handler = make<BFWQueueHandler>();
};

} // namespace fw
