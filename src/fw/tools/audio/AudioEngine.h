#pragma once

#include "fw/Prelude.h"

namespace fw {

class Channel;
class LoadingList;
class Playlist;
class SoundFile;
class SoundLibrary;

/// Where a sound comes from: a file of the sounds folder, a full address, or a class of a sound library.
enum class SoundType { File, Url, Library };

/// Plays sounds by id, and keeps every sound, channel, library and playlist for the run.
class AudioEngine {
public:
    /// An unknown id is taken for a file of the sounds folder. Plays overlap, except that a sound is never looped
    /// twice. A sound that belongs to a channel plays at the channel's volume, whatever `volume` is.
    static void playSound(const std::string& idOrFilename, bool loop = false, double volume = 1, double panning = 0,
                          Callback<> onComplete = {});
    static bool isSoundPlaying(const std::string& id);
    static void stopSound(const std::string& id, bool fadeOut = false);
    static void stopAll(bool fadeOut = false);

    /// Each `create` gives the registered object of that name when there is one.
    /// An empty id is the file name, and an empty file name the id.
    static Ref<SoundFile> createSound(const std::string& filename, const std::string& id = {},
                                      SoundType type = SoundType::File, const std::string& library = {});
    static Ref<Channel> createChannel(const std::string& name);
    static Ref<Playlist> createPlaylist(const std::string& name);
    static Ref<SoundLibrary> createLibrary(const std::string& name);
    static Ref<LoadingList> createLoadingList();

    /// Like `createSound`, except that an empty id is the file name without ".mp3".
    static Ref<SoundFile> getSound(const std::string& filename, const std::string& id = {},
                                   SoundType type = SoundType::File, const std::string& library = {});
    /// Null when there is none.
    static Ref<Channel> getChannel(const std::string& name);
    static Ref<Playlist> getPlaylist(const std::string& name);
    /// Null only for an empty name.
    static Ref<SoundLibrary> getLibrary(const std::string& name);

    static void loadSound(const std::string& filename, const std::string& id = {}, SoundType type = SoundType::File,
                          Callback<> onLoaded = {}, Callback<> onError = {});

    static void deleteSound(const std::string& id);
    static void deleteChannel(const std::string& name);
    static void deletePlaylist(const std::string& name);

    /// The volume that the mixer has now: 0 while muted, unless set since.
    static double volume();
    static void setVolume(double volume);
    static bool mute();
    static void setMute(bool mute);
};

} // namespace fw
