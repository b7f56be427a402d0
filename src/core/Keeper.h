// What a screen, widget or sprite keeps and takes with it when it is destroyed. Its children, its tweens and its
// callbacks end with it anyway, so most classes need no `tearDown()` of their own.
#pragma once

#include "core/GpuAssets.h"

namespace core {

class Keeper {
public:
    /// Makes a widget, or any other object, that lives and ends with this one. A widget is not on the display tree:
    /// one that nobody keeps is freed at once.
    ///
    ///     _btnPlay = own<WhiskoraBtn>(child("playButton"), label, callback(&Lobby::play));
    template <class T, class... Args>
    Ref<T> own(Args&&... args) {
        return keep(make<T>(std::forward<Args>(args)...));
    }

    /// The same for an object that exists. It may still be destroyed earlier.
    template <class T>
    Ref<T> keep(Ref<T> object) {
        keepObject(object);
        return object;
    }

    /// Asks for an atlas and holds it until this object ends. Unless `options` says what to do instead, an atlas that
    /// cannot be built ends the game with a dialog that names it.
    void loadAtlas(const std::string& name, GpuAssets::AtlasCallback onReady, AtlasOptions options = {});

protected:
    ~Keeper() = default;

    /// The last one kept goes first.
    void destroyKept();

private:
    void keepObject(const Ref<Object>& object);

    std::vector<Ref<Object>> _kept;
    bool _hasEnded = false;
};

} // namespace core
