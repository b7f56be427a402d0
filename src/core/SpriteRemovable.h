// The base of the game's own sprites: one that keeps widgets and atlases, and takes them with it when it is destroyed.
#pragma once

#include "core/Keeper.h"
#include "core/UtilsDisplayGpu.h"
#include "platform/display/Sprite.h"

namespace core {

class SpriteRemovable : public Sprite, public Keeper {
public:
    /// The node of that name or dotted path, at any depth. Throws when there is none, or when it is no `T`.
    template <class T = Node>
    Ref<T> child(std::string_view path) {
        return UtilsDisplayGpu::requireChild<T>(this, path);
    }
    /// Writes into the text field of that name or path.
    void setText(std::string_view path, std::string text);

    Ref<RenderTexture> copyAsTexture();

protected:
    void tearDown() override;
};

using SpriteGpu = SpriteRemovable;

} // namespace core
