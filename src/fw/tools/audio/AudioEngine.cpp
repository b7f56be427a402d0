/*
 * Keeps process-wide registries of sounds, channels, libraries and playlists, and turns calls by
 * id or name into calls on those objects. The create methods and getSound register what they do
 * not find, while getChannel and getPlaylist only look up. SoundFile and Channel come back here to
 * find each other by name, so they follow whatever is registered at that moment. The master volume
 * and mute live beside the registries and are pushed to the mixer.
 */
#include "fw/tools/audio/AudioEngine.h"

#include "fw/tools/audio/Channel.h"
#include "fw/tools/audio/LoadingList.h"
#include "fw/tools/audio/Playlist.h"
#include "fw/tools/audio/SoundFile.h"
#include "fw/tools/audio/SoundLibrary.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/ProcessState.h"
#include "platform/audio/Mixer.h"

#include <limits>

namespace fw {
namespace {

constexpr std::string_view MP3 = ".mp3";
constexpr double LOOP_START_MS = 0.1;
constexpr int ENDLESS = std::numeric_limits<int>::max();

// The volume asked for last, kept apart from the mixer's so that unmuting can restore it.
double globalVolume = 1;
bool globalMute = false;
const bool kept = (platform::ProcessState::keep(globalVolume, globalMute), true);

/// Sounds by id; channels, libraries and playlists by name.
template <class T>
std::map<std::string, Ref<T>>& registry() {
    // Each T has a map of its own, made at the first call, so a channel and a playlist may share a
    // name.
    static platform::ProcessWide<std::map<std::string, Ref<T>>> objects;
    return *objects;
}

template <class T>
Ref<T> find(const std::string& name) {
    const auto found = registry<T>().find(name);
    return found == registry<T>().end() ? nullptr : found->second;
}

// The arguments count only when the object is made: a second createSound with a known id but
// another type or library gives the first sound unchanged.
template <class T, class... Args>
Ref<T> findOrMake(const std::string& name, const Args&... args) {
    if (const auto found = find<T>(name))
        return found;
    return registry<T>()[name] = make<T>(args...);
}

// The entry leaves the map before it is disposed, so whatever dispose sets off no longer finds it.
// An unknown name does nothing.
template <class T>
void forget(const std::string& name) {
    if (const auto entry = registry<T>().extract(name))
        entry.mapped()->dispose();
}

} // namespace

void AudioEngine::playSound(const std::string& idOrFilename, bool loop, double volume, double panning,
                            Callback<> onComplete) {
    const auto sound = getSound("", idOrFilename);
    // loadSound stores what Sound::load returns, so the play below can be asked for before loading
    // has ended.
    if (!sound->isLoaded())
        sound->loadSound();
    // While the sound is playing, looped or not, a loop request is dropped together with its
    // volume, panning and onComplete.
    if (!loop)
        sound->playSound(0, 0, volume, panning, std::move(onComplete));
    else if (!sound->isPlaying())
        sound->playSound(LOOP_START_MS, ENDLESS, volume, panning, std::move(onComplete));
}

bool AudioEngine::isSoundPlaying(const std::string& id) {
    const auto sound = find<SoundFile>(id);
    return sound && sound->isPlaying();
}

void AudioEngine::stopSound(const std::string& id, bool fadeOut) {
    if (const auto sound = find<SoundFile>(id))
        sound->stopSound(fadeOut);
}

void AudioEngine::stopAll(bool fadeOut) {
    for (const auto& [id, sound] : registry<SoundFile>())
        sound->stopSound(fadeOut);
}

Ref<SoundFile> AudioEngine::createSound(const std::string& filename, const std::string& id, SoundType type,
                                        const std::string& library) {
    return findOrMake<SoundFile>(id.empty() ? filename : id, filename.empty() ? id : filename, type, library);
}

Ref<Channel> AudioEngine::createChannel(const std::string& name) {
    return findOrMake<Channel>(name, name);
}

Ref<Playlist> AudioEngine::createPlaylist(const std::string& name) {
    return findOrMake<Playlist>(name, name);
}

Ref<SoundLibrary> AudioEngine::createLibrary(const std::string& name) {
    const std::string fileName = LibraryMovies::fileNameOf(name);
    return findOrMake<SoundLibrary>(fileName, fileName);
}

Ref<LoadingList> AudioEngine::createLoadingList() {
    // Not registered: each call makes a new list, which the caller has to hold.
    return make<LoadingList>();
}

Ref<SoundFile> AudioEngine::getSound(const std::string& filename, const std::string& id, SoundType type,
                                     const std::string& library) {
    const bool namedAfterFile = id.empty() && UtilsString::contains(filename, MP3);
    // With an empty id, "click.mp3" is registered as "click" and keeps "click.mp3" as its file
    // name.
    return createSound(filename, namedAfterFile ? filename.substr(0, filename.size() - MP3.size()) : id, type, library);
}

Ref<Channel> AudioEngine::getChannel(const std::string& name) {
    return find<Channel>(name);
}

Ref<Playlist> AudioEngine::getPlaylist(const std::string& name) {
    return find<Playlist>(name);
}

Ref<SoundLibrary> AudioEngine::getLibrary(const std::string& name) {
    return name.empty() ? nullptr : createLibrary(name);
}

void AudioEngine::loadSound(const std::string& filename, const std::string& id, SoundType type, Callback<> onLoaded,
                            Callback<> onError) {
    createSound(filename, id, type)->loadSound(std::move(onLoaded), std::move(onError));
}

void AudioEngine::deleteSound(const std::string& id) {
    forget<SoundFile>(id);
}

void AudioEngine::deleteChannel(const std::string& name) {
    forget<Channel>(name);
}

void AudioEngine::deletePlaylist(const std::string& name) {
    forget<Playlist>(name);
}

double AudioEngine::volume() {
    return Mixer::transform().volume;
}

void AudioEngine::setVolume(double volume) {
    globalVolume = volume;
    Mixer::setTransform({.volume = volume});
}

bool AudioEngine::mute() {
    return globalMute;
}

void AudioEngine::setMute(bool mute) {
    globalMute = mute;
    // At volume 0.8, muting sends 0 and leaves globalVolume at 0.8, which unmuting sends again.
    Mixer::setTransform({.volume = mute ? 0 : globalVolume});
}

} // namespace fw
