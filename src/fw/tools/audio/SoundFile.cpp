/*
 * Holds the data of one sound and its latest playback. Files and addresses are loaded by loadSound
 * and finish in endLoad; a library's sound comes through takeFromLibrary, which may have to load
 * the library and then runs a second time. playSound needs _sound and replaces _playback, on which
 * volume, panning, mute and stopping then act. The channel is known by name only, and is looked up
 * in AudioEngine at each play and at each stop of a playing sound.
 */
#include "fw/tools/audio/SoundFile.h"

#include "fw/Consts.h"
#include "fw/tools/audio/Channel.h"
#include "fw/tools/audio/SoundLibrary.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/audio/Sound.h"
#include "platform/time/Timer.h"

namespace fw {
namespace {

constexpr int FADE_STEPS = 10;
constexpr double FADE_STEP_SECONDS = 0.2;
constexpr double FADE_STEP_VOLUME = 0.1;

} // namespace

SoundFile::SoundFile(std::string name, SoundType type, std::string library)
    : _name(std::move(name)), _type(type), _library(std::move(library)) {}

void SoundFile::setUp() {
    Object::setUp();
    if (_type == SoundType::File && !UtilsString::contains(_name, ".mp3"))
        _name += ".mp3";
    if (_type == SoundType::Library && !_library.empty()) {
        _library = LibraryMovies::fileNameOf(_library);
        // Counts as loaded from the start, because the data is taken at the first play.
        // Registering the library below does not load it yet.
        _isLoaded = true;
        AudioEngine::createLibrary(_library);
    }
}

void SoundFile::tearDown() {
    halt();
    _sound = nullptr;
    _loading = _isLoaded = false;
    _onLoaded = _onError = _onComplete = nullptr;
    Object::tearDown();
}

std::string SoundFile::urlOf(const std::string& fileName) {
    return Consts::BASE_URL + Consts::SOUNDS_PATH + fileName + "?version=" + Consts::MP3_VERSION;
}

void SoundFile::loadSound(Callback<> onLoaded, Callback<> onError) {
    if (_type == SoundType::Library)
        return takeFromLibrary();
    if (_isLoaded || _loading)
        return;
    // Set before the request, so that endLoad finds the callbacks however soon it runs.
    _loading = true;
    _onLoaded = std::move(onLoaded);
    _onError = std::move(onError);
    // A file's name has gained ".mp3" in setUp, so only an address can be empty here.
    if (_name.empty()) {
        Log::d("Loading Sound - ERROR - loadSound method : the sound has no address", this);
        return endLoad(false);
    }
    _sound = Sound::load(_type == SoundType::File ? urlOf(_name) : _name, callback(&SoundFile::endLoad, true),
                         callback(&SoundFile::onLoadFailed));
}

void SoundFile::setSound(Ref<Sound> sound) {
    _sound = std::move(sound);
    _isLoaded = true;
    _loading = false;
}

void SoundFile::takeFromLibrary() {
    const auto library = AudioEngine::getLibrary(_library);
    if (_sound || !library)
        return;
    // If another sound has the library loading already, load drops these callbacks, and this sound
    // is taken at a later play or load.
    if (library->isLoaded())
        _sound = library->createSound(_name);
    else
        library->load(callback(&SoundFile::takeFromLibrary), callback(&SoundFile::onLibraryError));
}

void SoundFile::onLibraryError() {
    Log::e("Error : onLibraryError -> " + _library, this);
}

void SoundFile::onLoadFailed(const std::string& reason) {
    Log::e("Error : soundError -> " + reason, this);
    endLoad(false);
}

void SoundFile::endLoad(bool loaded) {
    _loading = false;
    _isLoaded = loaded;
    if (!loaded)
        _sound = nullptr;
    // The callbacks are cleared before the call, so that a load started from inside it keeps its
    // own.
    const Callback<> call = loaded ? _onLoaded : _onError;
    _onLoaded = _onError = nullptr;
    call();
}

void SoundFile::playSound(double startTime, int loops, double vol, double pan, Callback<> onComplete) {
    if (_type == SoundType::Library)
        takeFromLibrary();
    if (!_sound)
        return;
    if (onComplete)
        _onComplete = std::move(onComplete);

    const auto channel = AudioEngine::getChannel(_channel);
    // A muted channel gives 0 here, so a sound started meanwhile plays silently.
    _volume = channel ? channel->volume() : vol;
    _panning = pan;
    // A fade that is under way was meant for the playback before this one.
    if (_fadeOutTimer)
        halt();
    _playback = _sound->play(startTime, loops, {_volume, _panning});
    if (_playback) {
        _playback->setOnComplete(callback(&SoundFile::onPlaybackEnded));
        _isPlaying = true;
    }
}

void SoundFile::onPlaybackEnded() {
    _isPlaying = false;
    _onComplete();
}

void SoundFile::stopSound(bool fadeOut) {
    if (!_isPlaying)
        return;
    const auto channel = AudioEngine::getChannel(_channel);
    // Under a muted channel a fade could not be heard, so the sound stops at once.
    if (!fadeOut || (channel && channel->mute()))
        return halt();
    destroyAndReset(_fadeOutTimer);
    _fadeStepsLeft = FADE_STEPS;
    _fadeOutTimer = Timer::every(FADE_STEP_SECONDS, callback(&SoundFile::fadeStep));
}

void SoundFile::fadeStep() {
    // The fade has ten steps from any volume: 0.35 goes to 0.25, 0.15, 0.05 and then stays at 0
    // until the tenth step halts it.
    setVolume(std::max(_volume - FADE_STEP_VOLUME, 0.0));
    if (--_fadeStepsLeft == 0)
        halt();
}

void SoundFile::halt() {
    destroyAndReset(_fadeOutTimer);
    if (_playback)
        _playback->stop();
    _isPlaying = false;
}

void SoundFile::setVolume(double volume) {
    if (std::exchange(_volume, volume) != volume)
        applyVolume(volume);
}

void SoundFile::setPanning(double panning) {
    _panning = panning;
    // Keeps the playback's present volume, not _volume, so that panning a muted sound leaves it
    // silent.
    if (_playback)
        _playback->setTransform({_playback->transform().volume, panning});
}

void SoundFile::setMute(bool mute) {
    _mute = mute;
    // _volume is left alone by the mute, so unmuting can apply it again.
    applyVolume(mute ? 0 : _volume);
}

void SoundFile::applyVolume(double volume) {
    if (_playback)
        _playback->setTransform({volume, _panning});
}

} // namespace fw
