// Loads the five atlases of rat pictures, which then stay for the run, and makes the picture of a card's rat.
#pragma once

#include "core/Prelude.h"

#include <deque>

namespace platform {
class Archive;
}

namespace utils {

class AtfLoader;

class ManagerRats : public Object {
public:
    static constexpr int nAtlas = 5;

    static ManagerRats& getInstance();

    /// Loads the atlases from `start` to `end` in turn, then calls back. A call made during a load waits its turn.
    /// When a file is missing or damaged, every waiting load is given up, and told which file it was.
    void initialize(int start, int end, Callback<> onLoaded = {}, Callback<std::string> onFailure = {});
    /// True once the last atlas is there.
    bool isInitialised() const { return _isInitialised; }

    /// A new image, or `img` made as new, with the rat in its true proportions: rats are stored at half their height.
    static Ref<Image> getRat(int id, Ref<Image> img = nullptr);
    static int getAtlasIdByCid(int id);

private:
    friend class platform::Factory;
    ManagerRats() = default;

    struct Load {
        int next;
        int end;
        Callback<> onLoaded;
        Callback<std::string> onFailure;
    };

    std::string nextAtlasPath() const;
    void onDescriptionsLoaded();
    void loadNextAtlas();
    void upload(const Ref<const Bytes>& atf);
    void registerAtlas(const Ref<Texture>& texture);
    void finishLoad();
    void abandon(const std::string& file);

    std::deque<Load> _loads;
    Ref<const Archive> _descriptions;
    Ref<AtfLoader> _loader;
    bool _isInitialised = false;
};

} // namespace utils
