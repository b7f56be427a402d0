// A picture of the start-up queue, kept as the bytes of its file. Reading it decodes the pixels, which all its readers
// share for as long as one of them holds them. Then they go, and the next read decodes them again, the same as before.
// Most of these pictures become textures at once, so the decoded copy would otherwise lie unused for the whole run.
#pragma once

#include "fw/Prelude.h"
#include "platform/display/Bitmap.h"

namespace fw {

class PackedBitmap {
public:
    /// Empty.
    PackedBitmap() = default;
    /// Empty unless the bytes begin as a picture that can be read.
    explicit PackedBitmap(Bytes file);

    explicit operator bool() const { return _state != nullptr; }
    /// Null when empty, or when the file turns out to be damaged past its header.
    Ref<const Bitmap> pixels() const;
    operator Ref<const Bitmap>() const { return pixels(); }
    /// For a quick look, such as `ASSETS[id].bitmap->width()`.
    Ref<const Bitmap> operator->() const { return pixels(); }

    /// Whether some reader still holds the decoded pixels.
    bool isDecoded() const;

private:
    struct State {
        Bytes file;
        std::weak_ptr<const Bitmap> decoded;
    };

    /// Shared by the copies, so that a queue's content and the registry's entry decode once between them.
    std::shared_ptr<State> _state;
};

} // namespace fw
