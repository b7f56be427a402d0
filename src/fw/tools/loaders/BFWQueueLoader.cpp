/*
 * Loads named queues of files and turns each file into a LoadedContent according to the end of its
 * URL. Appending picks the reader and creates the content slot at once; the reader fills that slot
 * when the bytes arrive, and getContent looks it up by queue and id. Library movies bypass the
 * file loader and are created in a posted call. A queue has to be created before it is filled or
 * started, and the handler's currentQueueName keeps a second one from starting during a load.
 */
#include "fw/tools/loaders/BFWQueueLoader.h"

#include "fw/tools/loaders/LibraryMovies.h"
#include "platform/ProcessState.h"
#include "platform/audio/Sound.h"
#include "platform/time/Loop.h"

#include <fmt/format.h>
#include <stdexcept>

namespace fw {
namespace {

// Moves a decoded value into its slot. On failure it passes the error on and leaves the slot
// untouched, so the content of a broken file stays empty.
template <class T>
Status keep(Result<T> decoded, T& slot) {
    if (!decoded)
        return Failure{decoded.error()};
    slot = std::move(*decoded);
    return Done{};
}

// Holds references only, so it must not outlive the call of the reader it is made for.
struct File {
    const std::string& url;
    const Bytes& bytes;
};

Status readBytes(const File& file, LoadedContent& content) {
    content.bytes = file.bytes;
    return Done{};
}

Status readText(const File& file, LoadedContent& content) {
    content.text = asText(file.bytes);
    return Done{};
}

Status readXml(const File& file, LoadedContent& content) {
    return keep(Xml::parse(asText(file.bytes)), content.xml);
}

Status readSound(const File& file, LoadedContent& content) {
    return keep(Sound::decode(file.url, file.bytes), content.sound);
}

/// Decoded only when read: see PackedBitmap.
Status readPicture(const File& file, LoadedContent& content) {
    content.bitmap = PackedBitmap(file.bytes);
    // Damage past the header is not noticed here; it shows when the pixels are first read.
    if (!content.bitmap)
        return Failure{"not a picture that can be read"};
    return Done{};
}

using Reader = Status (*)(const File&, LoadedContent&);

// Matched against the end of the URL, with case: "a.png" is read as a picture, while "a.PNG" and
// "a.png?v=2" find no reader.
constexpr std::pair<std::string_view, Reader> READERS[] = {
    {".mo", &readBytes}, {"jpg", &readPicture}, {"png", &readPicture}, {"gif", &readPicture},
    {"csv", &readText},  {"xml", &readXml},     {"pex", &readXml},     {"css", &readText},
    {"mp3", &readSound}, {"flv", &readBytes},   {"f4v", &readBytes},   {"mp4", &readBytes},
};

Reader readerFor(std::string_view url) {
    for (const auto& [suffix, reader] : READERS) {
        if (url.ends_with(suffix))
            return reader;
    }
    return nullptr;
}

} // namespace

BFWQueueLoader& BFWQueueLoader::getInstance() {
    static platform::ProcessWide<Ref<BFWQueueLoader>> instance([] { return make<BFWQueueLoader>(); });
    return **instance;
}

void BFWQueueLoader::createQueue(const std::string& queueName) {
    if (_queues.contains(queueName))
        throw std::logic_error("BFWQueueLoader.createQueue queue " + queueName + " already exist.");
    _queues[queueName].files = make<LoaderQueue>(queueName, _handler->reports());
}

void BFWQueueLoader::deleteQueue(const std::string& queueName) {
    queue(queueName, "deleteQueue").files->destroy();
    // A queue deleted during its load must give up the name here, or startQueue would go on
    // throwing for every queue.
    if (_handler->currentQueueName == queueName)
        _handler->currentQueueName.clear();
    _queues.erase(queueName);
}

void BFWQueueLoader::append(const std::string& queueName, const std::string& url, const std::string& id,
                            double estimatedBytes) {
    Queue& target = queue(queueName, "append");
    if (url.ends_with(LibraryMovies::EXTENSION)) {
        target.movies.emplace_back(id, url);
    } else if (const Reader read = readerFor(url)) {
        // The slot is shared between the map and the reader, so it outlives a queue that is
        // deleted before the bytes arrive. Appending an id again puts a new slot in place of the
        // old one.
        const auto content = target.contents[id] = std::make_shared<LoadedContent>();
        // The URL is captured by value because the caller's string may be gone when the reader
        // runs.
        target.files->append(id, url, estimatedBytes, [read, url, content](const Bytes& bytes) {
            return read({url, bytes}, *content);
        });
    }
}

void BFWQueueLoader::addQueueHandlers(const std::string& queueName, Callback<LoaderEvent> completeHandler,
                                      Callback<LoaderEvent> progressHandler, Callback<LoaderEvent> errorHandler) {
    _handler->addHandlers(queueName, {.onProgress = std::move(progressHandler),
                                      .onComplete = std::move(completeHandler),
                                      .onError = std::move(errorHandler)});
}

void BFWQueueLoader::startQueue(const std::string& queueName) {
    const Queue& target = queue(queueName, "startQueue");
    if (const std::string& loading = _handler->currentQueueName; !loading.empty())
        throw std::logic_error("BFWQueueLoader startQueue --> " + loading + " queue is already loading.");
    // Set before any work starts, since reports are routed by this name.
    _handler->currentQueueName = queueName;
    // Passes the name and not the queue, which may have been deleted by the time the call runs.
    Loop::post(callback(&BFWQueueLoader::createMovies, queueName));
    target.files->load();
}

LoadedContent BFWQueueLoader::getContent(const std::string& queueName, const std::string& id) const {
    const auto found = _queues.find(queueName);
    if (found == _queues.end() || !found->second.contents.contains(id))
        return {};
    // Until its file has been read, a known id gives content that is still empty. The copy shares
    // its picture, sound and movie with the stored entry.
    return *found->second.contents.at(id);
}

// The operation only serves the message, such as "BFWQueueLoader append queue cards is undefined."
BFWQueueLoader::Queue& BFWQueueLoader::queue(const std::string& queueName, const char* operation) {
    const auto found = _queues.find(queueName);
    if (found == _queues.end())
        throw std::logic_error(fmt::format("BFWQueueLoader {} queue {} is undefined.", operation, queueName));
    return found->second;
}

void BFWQueueLoader::createMovies(const std::string& queueName) {
    // Looked up anew each time, since an error handler may delete the queue.
    while (_queues.contains(queueName) && !_queues[queueName].movies.empty()) {
        Queue& target = _queues[queueName];
        // Copied and taken off the list before anything else runs, because the error handler below
        // may delete the queue and its list with it. For the same reason target is not used after
        // that report.
        const auto [id, url] = target.movies.front();
        target.movies.pop_front();
        if (const auto movie = LibraryMovies::create(url))
            target.contents[id] = std::make_shared<LoadedContent>(LoadedContent{.movie = movie});
        else
            _handler->onQueueErrorHandler({*target.files, id + ": no library movie is known as " + url});
    }
}

} // namespace fw
