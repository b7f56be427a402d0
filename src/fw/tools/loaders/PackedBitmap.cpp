/*
 * Keeps a file's bytes if they pass inspection, and decodes them on demand, remembering the pixels
 * only through a weak reference.
 */
#include "fw/tools/loaders/PackedBitmap.h"

namespace fw {

PackedBitmap::PackedBitmap(Bytes file) {
    if (Bitmap::inspect(file))
        _state = std::make_shared<State>(State{std::move(file), {}});
}

Ref<const Bitmap> PackedBitmap::pixels() const {
    if (!_state)
        return nullptr;
    if (auto shared = _state->decoded.lock())
        return shared;
    auto decoded = Bitmap::decode(_state->file);
    // A failed decode is not remembered, so the next read tries again.
    if (!decoded)
        return nullptr;
    Ref<const Bitmap> shared = std::make_shared<const Bitmap>(std::move(*decoded));
    _state->decoded = shared;
    return shared;
}

bool PackedBitmap::isDecoded() const {
    return _state && !_state->decoded.expired();
}

} // namespace fw
