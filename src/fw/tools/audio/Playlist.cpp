/*
 * Plays tracks in order by giving AudioEngine nextTrack as the completion callback of the current
 * one. _position decides what plays, and may lie outside the list.
 */
#include "fw/tools/audio/Playlist.h"

#include "fw/tools/audio/AudioEngine.h"

namespace fw {

void Playlist::addTrack(const std::string& name, double volume, double panning) {
    _list.push_back({name, volume, panning});
}

void Playlist::removeTrack(const std::string& name) {
    std::erase_if(_list, [&](const Track& track) { return track.name == name; });
}

void Playlist::startPlaylist(bool loop, Callback<> onComplete) {
    _loop = loop;
    _onComplete = std::move(onComplete);
    _position = 0;
    resumePlaylist();
}

void Playlist::stopPlaylist(bool fadeOut) {
    if (const Track* track = currentTrack())
        AudioEngine::stopSound(track->name, fadeOut);
}

void Playlist::resumePlaylist() {
    if (const Track* track = currentTrack())
        AudioEngine::playSound(track->name, false, track->vol, track->pan, callback(&Playlist::nextTrack));
}

void Playlist::restartPlaylist() {
    stopPlaylist();
    _position = 0;
    resumePlaylist();
}

void Playlist::nextTrack() {
    // Needed when a caller skips ahead; a track that ended by itself is no longer playing.
    stopPlaylist();
    // With three tracks, 2 becomes 3: a loop wraps to 0, otherwise _onComplete runs. An empty list
    // ends even when looped.
    if (++_position >= length() && _loop)
        _position = 0;
    if (currentTrack())
        resumePlaylist();
    else
        _onComplete();
}

void Playlist::previousTrack() {
    stopPlaylist();
    if (--_position < 0 && _loop)
        _position = length() - 1;
    // Without a loop, going back from the first track gives -1, so the first track starts again.
    if (!currentTrack())
        _position = 0;
    resumePlaylist();
}

void Playlist::dispose() {
    _list.clear();
    _onComplete = nullptr;
}

const Playlist::Track* Playlist::currentTrack() const {
    return _position >= 0 && _position < length() ? &_list[static_cast<std::size_t>(_position)] : nullptr;
}

} // namespace fw
