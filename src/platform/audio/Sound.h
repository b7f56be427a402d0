// An MP3 file in memory, from which any number of overlapping playbacks start.
#pragma once

#include "platform/audio/Playback.h"
#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/events/Signal.h"

namespace platform {

class Sound : public Object {
public:
    /// Starts loading a content file or web URL. One of the two callbacks runs, on a later turn.
    static Ref<Sound> load(std::string url, Callback<> onLoaded = nullptr, Callback<std::string> onError = nullptr);
    /// `url` only names the sound.
    static Result<Ref<Sound>> decode(std::string url, ByteView mp3);

    const std::string& url() const { return _url; }
    bool loaded() const { return _state == State::Loaded; }
    /// 0 until it is loaded.
    double seconds() const { return _seconds; }

    /// Plays `repeats` times (0 counts as 1), each time from `startMs`. While the sound is still loading the playback
    /// waits for it, and ends at once if the load fails. Null for a sound that has failed to load.
    Ref<Playback> play(double startMs = 0, int repeats = 0, SoundTransform transform = {});

private:
    friend class Factory;
    enum class State { Loading, Loaded, Failed };

    explicit Sound(std::string url) : _url(std::move(url)) {}
    Status accept(ByteView mp3);
    void finishLoading(const Status& status);

    std::string _url;
    State _state = State::Loading;
    double _seconds = 0;
    std::shared_ptr<const Samples> _samples;
    std::vector<Ref<Playback>> _waiting;
};

} // namespace platform
