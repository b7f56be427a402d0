#pragma once

#include "fw/tools/loaders/LibraryMovies.h"

namespace platform {
class Sound;
}

namespace fw {

/// The root object of a library movie that holds sounds.
class SoundBank : public Object {
public:
    /// Null for a name that the library does not hold.
    virtual Ref<Sound> createSound(const std::string& className) = 0;
};

/// A library movie of the sounds folder, loaded when one of its sounds is first wanted.
class SoundLibrary : public Object {
public:
    explicit SoundLibrary(std::string name) : _name(std::move(name)) {}

    /// While it is loading, and once it is loaded, nothing happens and these callbacks are dropped.
    void load(Callback<> onLoaded, Callback<> onError, const LaunchParameters& loaderInfo = {});

    bool isLoading() const { return _state == State::Loading; }
    bool isLoaded() const { return _state == State::Loaded; }
    bool isError() const { return _state == State::Failed; }

    /// Null until the library is loaded, and for a name that it does not hold.
    Ref<Sound> createSound(const std::string& className) const;

    void dispose();

private:
    enum class State { Idle, Loading, Loaded, Failed };

    void onMovieLoaded(const std::string& url, const Ref<Object>& root);
    void finish(State state);

    std::string _name;
    State _state = State::Idle;
    Ref<SoundBank> _bank;
    Callback<> _onLoaded;
    Callback<> _onError;
};

} // namespace fw
