// A font whose glyphs are regions of one texture, so that any number of texts in it share one draw call.
#pragma once

#include "platform/events/Object.h"
#include "platform/text/GlyphTable.h"

#include <map>

namespace platform {

class QuadBatch;
class Texture;

class BitmapFont : public Object {
public:
    /// `description` is the `font` element, with `info`, `common`, `chars` and `kernings`.
    BitmapFont(const Ref<Texture>& texture, const Xml& description);

    /// A new batch of the text's glyphs: a node to show, or to copy into a larger batch. Its bounds are the glyphs'.
    Ref<QuadBatch> createText(const BitmapText& text) const;

    /// Adds the text's glyphs to a batch, with the box's corner at (x, y).
    void fillQuadBatch(QuadBatch& batch, const BitmapText& text, double x = 0, double y = 0, double alpha = 1) const;

private:
    GlyphTable _table;
    std::map<char32_t, Ref<Texture>> _textures;
};

} // namespace platform
