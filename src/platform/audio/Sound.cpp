/*
 * Turns MP3 bytes into shared decoded samples and starts playbacks from them. Loading from a URL
 * and decoding bytes at hand both go through accept, which fills in length and samples, and then
 * finishLoading, which settles the state and starts the playbacks that play has queued meanwhile.
 */
#include "platform/audio/Sound.h"

#include "platform/Report.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3.h"
#include "platform/net/UrlLoader.h"

namespace platform {

Ref<Sound> Sound::load(std::string url, Callback<> onLoaded, Callback<std::string> onError) {
    const auto sound = make<Sound>(std::move(url));
    loadUrl(sound->_url, [sound, onLoaded, onError](const Result<Bytes>& bytes) {
        if (sound->destroyed())
            return;
        const Status status = bytes ? sound->accept(*bytes) : Failure{bytes.error()};
        if (bytes && !status)
            report(Problem::BadContent, status.error());
        sound->finishLoading(status);
        status ? onLoaded() : onError(status.error());
    });
    return sound;
}

Result<Ref<Sound>> Sound::decode(std::string url, ByteView mp3) {
    const auto sound = make<Sound>(std::move(url));
    const Status status = sound->accept(mp3);
    if (!status)
        return Failure{status.error()};
    sound->finishLoading(status);
    return sound;
}

Status Sound::accept(ByteView mp3) {
    // A length of 0 is the sign of bad input. It returns before any samples are set, so a failed
    // sound keeps a null sample pointer.
    _seconds = mp3Seconds(mp3);
    if (_seconds == 0)
        return Failure{_url + ": not an MP3 file"};
    _samples = Mixer::decode(mp3);
    return Done{};
}

void Sound::finishLoading(const Status& status) {
    _state = status ? State::Loaded : State::Failed;
    // The list is emptied before the first playback begins, so a begin that leads back into play
    // cannot disturb the loop.
    for (const Ref<Playback>& playback : std::exchange(_waiting, {})) {
        playback->begin(_samples, _seconds);
    }
}

Ref<Playback> Sound::play(double startMs, int repeats, SoundTransform transform) {
    if (_state == State::Failed)
        return nullptr;
    const auto playback = make<Playback>(startMs, repeats, transform);
    if (loaded()) {
        playback->begin(_samples, _seconds);
    } else {
        _waiting.push_back(playback);
    }
    Mixer::played().dispatch(_url, transform.volume);
    return playback;
}

} // namespace platform
