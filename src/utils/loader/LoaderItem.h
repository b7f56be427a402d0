// One file that several requesters share: its url, how far its load has come, and its content.
#pragma once

#include "core/Prelude.h"
#include "platform/data/Result.h"
#include "platform/display/Bitmap.h"

namespace utils {

enum class LoaderStatus { Ready, Loading, Completed, Paused, Failed, Disposed };

class LoaderItem : public Object {
public:
    enum class Kind { Image, Movie, Sound };

    LoaderItem(Kind kind, std::string url) : _kind(kind), _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    LoaderStatus status() const { return destroyed() ? LoaderStatus::Disposed : _status; }

    /// Starts the load, unless it is under way or completed.
    void load();
    /// Gives up a load under way, until `load` is called again.
    void pause();

    /// Of a completed image.
    const Ref<const Bitmap>& bitmap() const { return _bitmap; }
    /// Of a completed movie or sound.
    const Bytes& bytes() const { return _bytes; }

private:
    void onRead(const Result<Bytes>& bytes);
    bool accept(const Bytes& bytes);

    Kind _kind;
    std::string _url;
    LoaderStatus _status = LoaderStatus::Ready;
    Ref<const Bitmap> _bitmap;
    Bytes _bytes;
};

} // namespace utils
