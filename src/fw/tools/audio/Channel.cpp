/*
 * Holds the ids of its sounds and resolves each through AudioEngine whenever a stop, volume or
 * mute is passed on, so an id that is not registered gets a SoundFile made for it.
 */
#include "fw/tools/audio/Channel.h"

#include "fw/tools/audio/SoundFile.h"

namespace fw {
namespace {

Ref<SoundFile> soundOf(const std::string& id) {
    return AudioEngine::getSound("", id);
}

} // namespace

void Channel::addSound(const std::string& name) {
    _list.push_back(name);
    soundOf(name)->setChannel(_name);
}

void Channel::removeSound(const std::string& name) {
    std::erase(_list, name);
}

void Channel::stopAll(bool fadeOut) {
    for (const std::string& id : _list)
        soundOf(id)->stopSound(fadeOut);
}

void Channel::setVolume(double volume) {
    _volume = _unmutedVolume = volume;
    for (const std::string& id : _list)
        soundOf(id)->setVolume(volume);
}

void Channel::setMute(bool mute) {
    _mute = mute;
    // With a volume of 0.6, muting gives 0 and unmuting reads 0.6 back from _unmutedVolume.
    _volume = mute ? 0 : _unmutedVolume;
    for (const std::string& id : _list) {
        const auto sound = soundOf(id);
        sound->setMute(mute);
        sound->setVolume(_volume);
    }
}

} // namespace fw
