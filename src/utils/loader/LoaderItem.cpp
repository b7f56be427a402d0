/*
 * Takes one file through its statuses: load() sets Loading and asks for the bytes, and onRead()
 * settles on Completed or Failed.
 */
#include "utils/loader/LoaderItem.h"

#include "platform/Report.h"
#include "platform/net/UrlLoader.h"

namespace utils {

void LoaderItem::load() {
    // From Paused or Failed, the file is requested again.
    if (_status == LoaderStatus::Loading || _status == LoaderStatus::Completed)
        return;
    _status = LoaderStatus::Loading;
    loadUrl(_url, callback(&LoaderItem::onRead));
}

void LoaderItem::pause() {
    if (_status == LoaderStatus::Loading)
        _status = LoaderStatus::Paused;
}

void LoaderItem::onRead(const Result<Bytes>& bytes) {
    // Bytes that arrive while the item is paused are dropped.
    if (_status == LoaderStatus::Loading)
        _status = bytes && accept(*bytes) ? LoaderStatus::Completed : LoaderStatus::Failed;
}

bool LoaderItem::accept(const Bytes& bytes) {
    // Movies and sounds are kept undecoded, so only an image can fail at this step.
    if (_kind != Kind::Image) {
        _bytes = bytes;
        return true;
    }
    if (auto picture = Bitmap::decode(bytes))
        _bitmap = std::make_shared<const Bitmap>(std::move(*picture));
    else
        report(Problem::BadContent, _url + ": damaged picture");
    return _bitmap != nullptr;
}

} // namespace utils
