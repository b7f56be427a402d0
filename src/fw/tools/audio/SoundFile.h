#pragma once

#include "fw/tools/audio/AudioEngine.h"

namespace platform {
class Playback;
class Sound;
class Timer;
} // namespace platform

namespace fw {

/// One sound of the audio engine. Its plays overlap; only the latest can be changed or stopped.
class SoundFile : public Object {
public:
    /// `name` is a file of the sounds folder, an address, or a class of `library`.
    explicit SoundFile(std::string name, SoundType type = SoundType::File, std::string library = {});

    /// The versioned URL of a file of the sounds folder.
    static std::string urlOf(const std::string& fileName);

    /// No callback runs for a library's sound, nor for one that is loaded or loading already.
    void loadSound(Callback<> onLoaded = {}, Callback<> onError = {});
    /// Hands over data that is ready.
    void setSound(Ref<Sound> sound);

    /// `startTime` is in milliseconds. `onComplete` stays for later plays that give none.
    void playSound(double startTime = 0, int loops = 0, double vol = 1, double pan = 0, Callback<> onComplete = {});
    /// A fade takes two seconds.
    void stopSound(bool fadeOut = false);
    void dispose() { destroy(); }

    const std::string& name() const { return _name; }
    bool isPlaying() const { return _isPlaying; }
    bool loading() const { return _loading; }
    bool isLoaded() const { return _isLoaded; }

    double volume() const { return _volume; }
    void setVolume(double volume);
    /// From -1 (left) to 1 (right).
    double panning() const { return _panning; }
    void setPanning(double panning);
    bool mute() const { return _mute; }
    void setMute(bool mute);
    /// Empty when the sound is in no channel.
    const std::string& channel() const { return _channel; }
    void setChannel(std::string channel) { _channel = std::move(channel); }

    /// The latest playback, if there has been one.
    const Ref<Playback>& playback() const { return _playback; }

protected:
    void setUp() override;
    void tearDown() override;

private:
    void takeFromLibrary();
    void onLibraryError();
    void onLoadFailed(const std::string& reason);
    void endLoad(bool loaded);

    void onPlaybackEnded();
    void fadeStep();
    void halt();
    void applyVolume(double volume);

    std::string _name;
    SoundType _type;
    std::string _library;
    std::string _channel;
    double _volume = 1;
    double _panning = 0;
    bool _mute = false;

    Ref<Sound> _sound;
    Ref<Playback> _playback;
    Ref<Timer> _fadeOutTimer;
    int _fadeStepsLeft = 0;
    bool _loading = false;
    bool _isLoaded = false;
    bool _isPlaying = false;

    Callback<> _onLoaded;
    Callback<> _onError;
    Callback<> _onComplete;
};

} // namespace fw
