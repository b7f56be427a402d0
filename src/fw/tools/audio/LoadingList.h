#pragma once

#include "fw/tools/audio/AudioEngine.h"

namespace fw {

/// Preloads a set of sounds behind one callback. Its user keeps it until that has come.
class LoadingList : public Object {
public:
    /// The values of `AudioEngine::createSound`.
    void addSound(const std::string& filename, const std::string& id = {}, SoundType type = SoundType::File,
                  const std::string& library = {});

    /// Calls back once every sound has either loaded or failed; for an empty list, at once.
    void loadList(Callback<> onLoaded = {});

    void dispose();

private:
    struct Entry {
        std::string name;
        std::string id;
        SoundType type;
        std::string library;
    };

    void load(const Entry& entry);
    void countOne();

    std::vector<Entry> _list;
    std::size_t _pending = 0;
    Callback<> _onListLoaded;
};

} // namespace fw
