/*
 * Turns text into textured tiles. The constructor cuts one sub-texture for each glyph in the
 * table; drawing then asks the table to arrange the text and adds a tile for each placement,
 * followed by a caption with the text's bounds and final size.
 */
#include "platform/text/BitmapFont.h"

#include "platform/display/QuadBatch.h"
#include "platform/display/Texture.h"

namespace platform {

BitmapFont::BitmapFont(const Ref<Texture>& texture, const Xml& description) : _table(description) {
    if (!texture) {
        return;
    }
    texture->markLasting();
    // Glyph regions are in pixels. At a texture scale of 2, a glyph 40 pixels wide covers 20
    // units.
    const Matrix pixelsToUnits = Matrix::scaling(1 / texture->scale(), 1 / texture->scale());
    for (const auto& [letter, glyph] : _table.glyphs()) {
        _textures[letter] = texture->region(pixelsToUnits.boundsOf(glyph.region));
    }
}

Ref<QuadBatch> BitmapFont::createText(const BitmapText& text) const {
    auto batch = make<QuadBatch>();
    fillQuadBatch(*batch, text);
    return batch;
}

void BitmapFont::fillQuadBatch(QuadBatch& batch, const BitmapText& text, double x, double y, double alpha) const {
    // Without a texture, the font draws nothing.
    if (_textures.empty()) {
        return;
    }
    std::optional<Rect> bounds;
    double size = 0;
    for (const GlyphTable::Placement& glyph : _table.arrange(text, &size)) {
        Tile tile(glyph.place, _textures.at(glyph.letter));
        tile.setColor(text.color);
        tile.transform(Matrix::translation(x, y), alpha);
        // The first tile starts the bounds, so the origin is not drawn into them. They are taken
        // after the move to (x, y).
        bounds = tile.bounds().united(bounds.value_or(tile.bounds()));
        batch.addTile(std::move(tile));
    }
    if (bounds) {
        batch.addCaption({text.text, *bounds, size});
    }
}

} // namespace platform
