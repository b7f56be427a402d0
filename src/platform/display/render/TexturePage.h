// One texture that holds many pictures side by side, each with its edge pixels repeated around it: the lasting ones,
// laid out once, and in the room that they leave, those of the screen that shows, which come and go. Quads from
// pictures of one page share a draw call, whichever atlas, font or text they come from, and a software renderer keeps
// its quickest way of reading a single texture.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/Surface.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class TexturePage {
public:
    /// Around each picture, so that smoothing at its edges reads its own pixels and never a neighbour's.
    static constexpr int BORDER = 1;

    /// Where pictures of these sizes go, in order, with the size of the page that holds them all; none of them is
    /// wider than `width`.
    struct Layout {
        std::vector<PageSlot> slots;
        PixelSize size;
        /// What the slots leave free of the page, in areas that do not overlap.
        std::vector<PageSlot> pockets;
    };
    static Layout layOut(const std::vector<PixelSize>& sizes, int width);

    /// With room for a spot of plain white.
    static constexpr PixelSize WHITE_SIZE{2, 2};

    /// `white` is the slot kept for WHITE_SIZE. The rooms are free for pictures that come and go.
    TexturePage(const std::shared_ptr<const GpuContext>& context, PixelSize size, const PageSlot& white,
                const std::vector<PageSlot>& rooms);

    /// A slot in the room for a picture of this size, border included, or nothing when there is too little room.
    std::optional<PageSlot> place(PixelSize size);
    void release(const PageSlot& slot);

    /// Puts the picture into its slot, with its border.
    void write(const PageSlot& slot, Bitmap picture);

    /// From coordinates of a picture, from 0 to 1, to those of the page.
    Point toPage(const PageSlot& slot, Point texCoords) const;
    /// A point of plain white, for quads of plain colour drawn with the page's pictures.
    Point white() const;

    GpuTexture& texture() { return _texture; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        /// Where its slots end.
        int end = 0;
        /// Left free before the end, by x.
        std::vector<PageSlot> gaps;
    };
    struct Room {
        PageSlot bounds;
        std::vector<Shelf> shelves;
    };

    static std::optional<PageSlot> placeOn(const Room& room, Shelf& shelf, int width, int height);

    GpuTexture _texture;
    PageSlot _white;
    std::vector<Room> _rooms;
};

} // namespace platform
