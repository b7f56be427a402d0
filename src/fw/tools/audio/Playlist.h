#pragma once

#include "fw/Prelude.h"

namespace fw {

/// Sounds that play one after the other. A position outside the list holds no track, and nothing plays there.
class Playlist : public Object {
public:
    explicit Playlist(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    /// `name` is a sound's id.
    void addTrack(const std::string& name, double volume = 1, double panning = 0);
    /// Removes every track of that name.
    void removeTrack(const std::string& name);

    /// Without `loop`, `onComplete` follows the last track.
    void startPlaylist(bool loop = false, Callback<> onComplete = {});
    void stopPlaylist(bool fadeOut = false);
    /// Plays the current track again from its start.
    void resumePlaylist();
    void restartPlaylist();
    void nextTrack();
    void previousTrack();

    void dispose();

private:
    struct Track {
        std::string name;
        double vol;
        double pan;
    };

    int length() const { return static_cast<int>(_list.size()); }
    const Track* currentTrack() const;

    std::string _name;
    std::vector<Track> _list;
    int _position = 0;
    bool _loop = false;
    Callback<> _onComplete;
};

} // namespace fw
