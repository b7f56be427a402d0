/*
 * Starts a batch of loads and runs one callback when the count of outstanding entries reaches
 * zero. Success and failure both count.
 */
#include "fw/tools/audio/LoadingList.h"

#include "fw/tools/audio/SoundFile.h"

namespace fw {

void LoadingList::addSound(const std::string& filename, const std::string& id, SoundType type,
                           const std::string& library) {
    _list.push_back({filename, id, type, library});
}

void LoadingList::loadList(Callback<> onLoaded) {
    if (_list.empty())
        return onLoaded();
    // The last countOne may run inside the loop, and its callback may drop the final reference to
    // this list.
    const auto keptAlive = refOf(this);
    _onListLoaded = std::move(onLoaded);
    _pending = _list.size();
    // Walks a copy, since that callback may also change _list; the entry added last starts first.
    for (const Entry& entry : std::vector(_list.rbegin(), _list.rend()))
        load(entry);
}

void LoadingList::dispose() {
    _list.clear();
    _pending = 0;
    _onListLoaded = nullptr;
}

void LoadingList::load(const Entry& entry) {
    const auto sound = AudioEngine::createSound(entry.name, entry.id, entry.type, entry.library);
    if (entry.type == SoundType::Library || sound->isLoaded() || sound->loading()) {
        // This starts a library that is not under way yet. Nobody waits for it.
        sound->loadSound();
        countOne();
    } else {
        sound->loadSound(callback(&LoadingList::countOne), callback(&LoadingList::countOne));
    }
}

void LoadingList::countOne() {
    // The guard ignores loads that end after dispose has set the count to 0.
    if (_pending > 0 && --_pending == 0)
        std::exchange(_onListLoaded, nullptr)();
}

} // namespace fw
