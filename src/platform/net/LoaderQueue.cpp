/*
 * Works through the items in order, keeping a limited number of loads under way. `load()` posts
 * the first `advance()`, which starts loads; each finished load is stored or decoded, reported,
 * and calls `advance()` again until every item has been tried.
 */
#include "platform/net/LoaderQueue.h"

#include "platform/Report.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/Loop.h"

namespace platform {
namespace {

constexpr std::size_t LOADS_AT_ONCE = 6;
constexpr double GUESSED_BYTES = 20000;

} // namespace

LoaderQueue::LoaderQueue(std::string name, Reports reports) : _name(std::move(name)), _reports(std::move(reports)) {}

void LoaderQueue::append(std::string itemName, std::string url, double estimatedBytes, Decoder decoder) {
    const double weight = estimatedBytes > 0 ? estimatedBytes : GUESSED_BYTES;
    _items.push_back({std::move(itemName), std::move(url), weight, std::move(decoder)});
}

void LoaderQueue::load() {
    // Posted rather than called, so that even an empty queue completes on a later turn.
    Loop::post(callback(&LoaderQueue::advance));
}

double LoaderQueue::progress() const {
    double done = 0;
    double total = 0;
    for (const Item& item : _items) {
        total += item.weight;
        if (item.tried)
            done += item.weight;
    }
    // A total of 0, as in an empty queue, counts as finished and avoids a division by zero.
    return total > 0 ? done / total : 1;
}

const Bytes* LoaderQueue::content(std::string_view itemName) const {
    for (const Item& item : _items) {
        if (item.name == itemName && item.content)
            return &*item.content;
    }
    return nullptr;
}

void LoaderQueue::advance() {
    if (_tried == _items.size())
        return _reports.onComplete({*this});
    // The difference is the number of loads under way: with 6 started and 1 tried it is 5, so the
    // seventh item starts.
    for (; _started < _items.size() && _started - _tried < LOADS_AT_ONCE; ++_started) {
        // Passes an index, since a later `append` may move the items in memory.
        loadUrl(_items[_started].url, callback(&LoaderQueue::onLoaded, _started));
    }
}

void LoaderQueue::onLoaded(std::size_t index, const Result<Bytes>& loaded) {
    const Status status = loaded ? accept(_items[index], *loaded) : Failure{loaded.error()};
    _items[index].tried = true;
    ++_tried;
    if (!status)
        _reports.onError({*this, _items[index].name + ": " + status.error()});
    _reports.onProgress({*this});
    // A report may destroy the queue, and then neither another load nor `onComplete` follows.
    if (!destroyed())
        advance();
}

Status LoaderQueue::accept(Item& item, const Bytes& bytes) {
    // The real size replaces the estimate. With two items guessed at 20000, a first file of 5000
    // bytes gives 5000 / 25000 = 0.2.
    item.weight = static_cast<double>(bytes.size());
    if (!item.decoder) {
        item.content = bytes;
        return Done{};
    }
    const Status decoded = item.decoder(bytes);
    if (!decoded)
        report(Problem::BadContent, item.url + ": " + decoded.error());
    return decoded;
}

} // namespace platform
