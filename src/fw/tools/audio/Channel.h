#pragma once

#include "fw/Prelude.h"

namespace fw {

/// A group of sounds, such as "music" or "fx", that share a volume and are muted together.
class Channel : public Object {
public:
    explicit Channel(std::string name) : _name(std::move(name)) {}

    void addSound(const std::string& name);
    /// The sound itself goes on naming this channel.
    void removeSound(const std::string& name);
    void stopAll(bool fadeOut = false);

    /// 0 while muted, unless set since.
    double volume() const { return _volume; }
    void setVolume(double volume);
    bool mute() const { return _mute; }
    /// Reaches the sounds that are playing, too.
    void setMute(bool mute);

    void dispose() { _list.clear(); }

private:
    std::string _name;
    std::vector<std::string> _list;
    double _volume = 1;
    double _unmutedVolume = 1;
    bool _mute = false;
};

} // namespace fw
