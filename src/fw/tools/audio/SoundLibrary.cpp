/*
 * Loads one movie and makes sounds from its root object by class name. Both outcomes of the load
 * end in finish, which sets the state and runs the matching callback. After a failure or a
 * dispose, load can start again.
 */
#include "fw/tools/audio/SoundLibrary.h"

#include "fw/tools/audio/SoundFile.h"
#include "fw/tools/loaders/SWFLoader.h"

namespace fw {

void SoundLibrary::load(Callback<> onLoaded, Callback<> onError, const LaunchParameters& loaderInfo) {
    if (isLoading() || isLoaded())
        return;
    _onLoaded = std::move(onLoaded);
    _onError = std::move(onError);
    _state = State::Loading;
    make<SWFLoader>()->loadSWF({.urls = {SoundFile::urlOf(_name)},
                                .loaderInfo = loaderInfo,
                                .onLoaded = callback(&SoundLibrary::onMovieLoaded),
                                .onError = callback(&SoundLibrary::finish, State::Failed)});
}

Ref<Sound> SoundLibrary::createSound(const std::string& className) const {
    return _bank ? _bank->createSound(className) : nullptr;
}

void SoundLibrary::dispose() {
    _state = State::Idle;
    _bank = nullptr;
    _onLoaded = _onError = nullptr;
}

void SoundLibrary::onMovieLoaded(const std::string&, const Ref<Object>& root) {
    // A movie whose root is not a SoundBank counts as failed.
    _bank = as<SoundBank>(root);
    finish(_bank ? State::Loaded : State::Failed);
}

void SoundLibrary::finish(State state) {
    // The state changes before the callback, because SoundFile::takeFromLibrary checks isLoaded
    // when called back.
    _state = state;
    const Callback<> call = isLoaded() ? _onLoaded : _onError;
    _onLoaded = _onError = nullptr;
    call();
}

} // namespace fw
