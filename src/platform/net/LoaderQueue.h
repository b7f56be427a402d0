// Loads a list of named files, several at a time, and reports progress weighted by their sizes.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/events/Callback.h"

#include <optional>
#include <vector>

namespace platform {

class LoaderQueue;

struct LoaderEvent {
    const LoaderQueue& target;
    /// Of an error report: which file, and what went wrong.
    std::string text;
};

class LoaderQueue : public Object {
public:
    struct Reports {
        /// After each item.
        Callback<LoaderEvent> onProgress;
        /// Once, when every item has been tried; also for an empty queue.
        Callback<LoaderEvent> onComplete;
        /// For each item that fails; the queue goes on.
        Callback<LoaderEvent> onError;
    };

    /// Turns a file's bytes into whatever its owner keeps. Its failure is the item's, and is reported as bad content.
    using Decoder = std::function<Status(const Bytes&)>;

    LoaderQueue(std::string name, Reports reports);

    const std::string& name() const { return _name; }

    /// `estimatedBytes` weighs the item until its real size is known; 0 leaves the guess to the queue.
    /// The queue keeps the bytes of an item that has no decoder.
    void append(std::string itemName, std::string url, double estimatedBytes, Decoder decoder = nullptr);

    /// Every report comes on a later turn.
    void load();

    /// From 0 to 1.
    double progress() const;

    /// Null for an unknown name, an item that failed or is not loaded yet, and one with a decoder.
    const Bytes* content(std::string_view itemName) const;

private:
    struct Item {
        std::string name;
        std::string url;
        double weight = 0;
        Decoder decoder;
        std::optional<Bytes> content;
        bool tried = false;
    };

    void advance();
    void onLoaded(std::size_t index, const Result<Bytes>& loaded);
    static Status accept(Item& item, const Bytes& bytes);

    std::string _name;
    Reports _reports;
    std::vector<Item> _items;
    std::size_t _started = 0;
    std::size_t _tried = 0;
};

} // namespace platform
