#include "core/SpriteRemovable.h"

#include "platform/text/TextField.h"

namespace core {

void SpriteRemovable::setText(std::string_view path, std::string text) {
    child<TextField>(path)->setText(std::move(text));
}

Ref<RenderTexture> SpriteRemovable::copyAsTexture() {
    return UtilsDisplayGpu::copyAsTexture(this);
}

void SpriteRemovable::tearDown() {
    // A mediator leaves with its view, and still finds the view's widgets whole.
    removeFromParent();
    destroyKept();
    Sprite::tearDown();
}

} // namespace core
