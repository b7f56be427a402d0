/*
 * Shares one texture out among many pictures, in two ways. A set known beforehand is packed by
 * trying several orders, and the layout also reports the areas left free. Pictures that come and
 * go are placed at run time in rooms, which fill with shelves from the top down, and released
 * slots become gaps to be used again. Slots include a border on every side: placing adds it,
 * writing fills it with the picture's own edge pixels, and the conversion of coordinates skips it.
 */
#include "platform/display/render/TexturePage.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace platform {
namespace {

/// The picture's edge, with its corners repeated at both ends: a row when `isRow`, else a column.
Bitmap edgeOf(const Bitmap& picture, bool isRow, int at) {
    // With a border of 1, a row of 10 pixels gives a strip of 12: the first pixel, the 10, and the
    // last pixel again.
    constexpr int BORDER = TexturePage::BORDER;
    const int length = isRow ? picture.width() : picture.height();
    Bitmap edge(isRow ? length + 2 * BORDER : 1, isRow ? 1 : length + 2 * BORDER);
    const Bitmap inner = isRow ? picture.cropped(0, at, length, 1) : picture.cropped(at, 0, 1, length);
    edge.copyPixels(inner, isRow ? BORDER : 0, isRow ? 0 : BORDER);
    const Pixel first = inner.pixel(0, 0);
    const Pixel last = isRow ? inner.pixel(length - 1, 0) : inner.pixel(0, length - 1);
    for (int step = 0; step < BORDER; ++step) {
        edge.setPixel(isRow ? step : 0, isRow ? 0 : step, first);
        edge.setPixel(isRow ? length + BORDER + step : 0, isRow ? 0 : length + BORDER + step, last);
    }
    return edge;
}

// Strict comparisons: areas that only share an edge do not overlap, so slots may lie side by side.
bool overlap(const PageSlot& one, const PageSlot& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

/// Each picture where its top comes out highest, then furthest left, in one of the largest free areas that are left;
/// an area that a picture covers in part leaves what lies on each side of it.
TexturePage::Layout packInOrder(const std::vector<PixelSize>& sizes, const std::vector<std::size_t>& order, int width) {
    constexpr int BORDER = TexturePage::BORDER;
    // The bottom of the open area stays at this value however the area is cut, and a quarter of
    // the range keeps sums of position and height from overflowing.
    constexpr int OPEN = std::numeric_limits<int>::max() / 4;
    // Free areas may overlap one another, since each is kept as large as it can be; that is why a
    // new slot has to be cut out of all of them, not just the chosen one.
    std::vector<PageSlot> free{{0, 0, width, OPEN}};
    TexturePage::Layout layout{std::vector<PageSlot>(sizes.size()), {width, 0}, {}};
    for (const std::size_t index : order) {
        const int itemWidth = sizes[index].width + 2 * BORDER;
        const int itemHeight = sizes[index].height + 2 * BORDER;
        // The open area below everything always fits, as no picture is wider than the page.
        const PageSlot* chosen = nullptr;
        // On a page 100 wide, a framed 60x40 goes to (0, 0) and leaves a strip 40 wide on its
        // right and everything from y 40 down. A 50x30 is too wide for the strip and goes to (0,
        // 40), but a 40x20 after it still lands at (60, 0).
        for (const PageSlot& area : free) {
            if (itemWidth <= area.width && itemHeight <= area.height &&
                (!chosen || std::pair{area.y, area.x} < std::pair{chosen->y, chosen->x}))
                chosen = &area;
        }
        // A copy, because `chosen` points into `free`, which is rebuilt below.
        const PageSlot slot{chosen->x, chosen->y, itemWidth, itemHeight};
        layout.slots[index] = slot;
        layout.size.height = std::max(layout.size.height, slot.y + slot.height);

        std::vector<PageSlot> left;
        for (const PageSlot& area : free) {
            if (!overlap(area, slot)) {
                left.push_back(area);
                continue;
            }
            // The pieces on the left and right keep the full height of the area, and those above
            // and below its full width, so they share corners.
            if (slot.x > area.x)
                left.push_back({area.x, area.y, slot.x - area.x, area.height});
            if (slot.x + slot.width < area.x + area.width)
                left.push_back({slot.x + slot.width, area.y, area.x + area.width - slot.x - slot.width, area.height});
            if (slot.y > area.y)
                left.push_back({area.x, area.y, area.width, slot.y - area.y});
            if (slot.y + slot.height < area.y + area.height)
                left.push_back({area.x, slot.y + slot.height, area.width, area.y + area.height - slot.y - slot.height});
        }
        free.clear();
        // Areas that lie within another add nothing and would make the list grow. Of equal areas
        // each contains the other, so the index decides and the first one stays.
        for (std::size_t one = 0; one < left.size(); ++one) {
            const bool isInside = std::any_of(left.begin(), left.end(), [&](const PageSlot& other) {
                const std::size_t at = static_cast<std::size_t>(&other - left.data());
                return at != one && other.contains(left[one]) && (!left[one].contains(other) || at < one);
            });
            if (!isInside)
                free.push_back(left[one]);
        }
    }
    return layout;
}

/// What the slots leave free of the page, in areas that do not overlap: rows of the same free stretches become one.
std::vector<PageSlot> freeAreasOf(const std::vector<PageSlot>& slots, PixelSize size) {
    // Cuts the page into bands at each top and bottom of a slot. Within a band nothing starts or
    // ends, so a slot that touches it covers its whole height, and the free stretches can be read
    // off from left to right.
    std::vector<int> edges{0, size.height};
    for (const PageSlot& slot : slots) {
        edges.push_back(slot.y);
        edges.push_back(slot.y + slot.height);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PageSlot> areas;
    std::vector<PageSlot> growing;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band];
        const int bottom = edges[band + 1];
        std::vector<std::pair<int, int>> taken;
        for (const PageSlot& slot : slots) {
            if (slot.y < bottom && slot.y + slot.height > top)
                taken.emplace_back(slot.x, slot.x + slot.width);
        }
        std::sort(taken.begin(), taken.end());
        std::vector<PageSlot> stretches;
        int x = 0;
        for (const auto& [from, to] : taken) {
            if (from > x)
                stretches.push_back({x, top, from - x, bottom - top});
            x = std::max(x, to);
        }
        if (x < size.width)
            stretches.push_back({x, top, size.width - x, bottom - top});
        std::vector<PageSlot> next;
        // A stretch continues an area from the band above only when both x and width match. On a
        // 100x50 page with slots of 60x50 at x 0 and 20x30 at x 60, the bands give {80, 0, 20, 30}
        // and {60, 30, 40, 20}, which stay apart.
        for (PageSlot stretch : stretches) {
            const auto same = std::find_if(growing.begin(), growing.end(), [&](const PageSlot& area) {
                return area.x == stretch.x && area.width == stretch.width;
            });
            if (same != growing.end()) {
                stretch.y = same->y;
                stretch.height += same->height;
                growing.erase(same);
            }
            next.push_back(stretch);
        }
        // What is still in `growing` was not continued by this band, so it is finished.
        areas.insert(areas.end(), growing.begin(), growing.end());
        growing = std::move(next);
    }
    areas.insert(areas.end(), growing.begin(), growing.end());
    return areas;
}

} // namespace

// No picture may be wider than the page once its borders are added. Slots come back in the order
// of `sizes`, whatever order they were packed in.
TexturePage::Layout TexturePage::layOut(const std::vector<PixelSize>& sizes, int width) {
    // Packed in a few orders, the one that ends highest is kept: which is best depends on the sizes.
    const auto byHeight = [&](std::size_t one, std::size_t other) { return sizes[one].height > sizes[other].height; };
    const auto byWidth = [&](std::size_t one, std::size_t other) { return sizes[one].width > sizes[other].width; };
    const auto byArea = [&](std::size_t one, std::size_t other) {
        return 1L * sizes[one].width * sizes[one].height > 1L * sizes[other].width * sizes[other].height;
    };
    std::optional<Layout> best;
    for (const auto& comesFirst : {std::function<bool(std::size_t, std::size_t)>(byHeight), {byWidth}, {byArea}}) {
        std::vector<std::size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so that pictures that compare equal keep their given order and the layout does
        // not depend on the sort's choice.
        std::stable_sort(order.begin(), order.end(), comesFirst);
        Layout layout = packInOrder(sizes, order, width);
        // Strictly lower, so the earlier order wins a tie.
        if (!best || layout.size.height < best->size.height)
            best = std::move(layout);
    }
    best->pockets = freeAreasOf(best->slots, best->size);
    return std::move(*best);
}

// The texture starts with undefined contents and only the white patch is filled here; the rest has
// no reliable pixels until a picture is written there.
TexturePage::TexturePage(const std::shared_ptr<const GpuContext>& context, PixelSize size, const PageSlot& white,
                         const std::vector<PageSlot>& rooms)
    : _texture(context, size, {}, GpuTexture::Contents::Undefined), _white(white) {
    _texture.write(white.x, white.y, Bitmap(white.width, white.height, WHITE));
    for (const PageSlot& room : rooms)
        _rooms.push_back({room, {}});
}

// Tries the shelves that exist before opening a new one. A framed height of 20 suits shelves from
// 20 to 40 high; a shelf of 50 is passed over even when it has space.
std::optional<PageSlot> TexturePage::place(PixelSize size) {
    const int width = size.width + 2 * BORDER;
    const int height = size.height + 2 * BORDER;
    // A shelf much taller than the picture would waste the room.
    const auto suits = [height](const Shelf& shelf) { return height <= shelf.height && shelf.height <= height * 2; };
    for (Room& room : _rooms) {
        for (Shelf& shelf : room.shelves) {
            if (suits(shelf)) {
                if (auto slot = placeOn(room, shelf, width, height))
                    return slot;
            }
        }
    }
    for (Room& room : _rooms) {
        // New shelves start right under the last one, so a shelf's top and height stay fixed while
        // others lie below it.
        const int top = room.shelves.empty() ? room.bounds.y : room.shelves.back().y + room.shelves.back().height;
        if (top + height <= room.bounds.y + room.bounds.height && width <= room.bounds.width) {
            room.shelves.push_back({top, height, 0, {}});
            // Cannot fail: the new shelf is empty and the width has just been checked against the
            // room.
            return placeOn(room, room.shelves.back(), width, height);
        }
    }
    return std::nullopt;
}

// Gaps left by released slots are used first, then the unused end. A gap's x counts from the
// page's left, but `end` counts from the room's. Taking 20 from a gap of 30 at x 10 gives a slot
// at 10 and leaves a gap of 10 at x 30.
std::optional<PageSlot> TexturePage::placeOn(const Room& room, Shelf& shelf, int width, int height) {
    for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
        if (gap->width < width)
            continue;
        const PageSlot slot{gap->x, shelf.y, width, height};
        gap->x += width;
        gap->width -= width;
        if (gap->width == 0)
            shelf.gaps.erase(gap);
        return slot;
    }
    if (shelf.end + width > room.bounds.width)
        return std::nullopt;
    const PageSlot slot{room.bounds.x + shelf.end, shelf.y, width, height};
    shelf.end += width;
    return slot;
}

// Expects a slot that was handed out by `place` and has not been released since. One that starts
// outside the rooms is ignored.
void TexturePage::release(const PageSlot& slot) {
    const auto room = std::find_if(_rooms.begin(), _rooms.end(), [&](const Room& each) {
        return slot.x >= each.bounds.x && slot.x < each.bounds.x + each.bounds.width && slot.y >= each.bounds.y &&
               slot.y < each.bounds.y + each.bounds.height;
    });
    if (room == _rooms.end())
        return;
    auto& shelves = room->shelves;
    // A slot's top is the top of its shelf, so equality is enough to find it.
    const auto shelf =
        std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& each) { return each.y == slot.y; });
    if (shelf == shelves.end())
        return;
    auto& gaps = shelf->gaps;
    // Gaps stay sorted by x, which the joining below relies on. Their height is not used, hence 0.
    gaps.insert(std::find_if(gaps.begin(), gaps.end(), [&](const PageSlot& gap) { return gap.x > slot.x; }),
                {slot.x, slot.y, slot.width, 0});
    // Gaps that touch become one, and a gap at the end shortens the shelf.
    for (std::size_t index = 0; index + 1 < gaps.size();) {
        // The index stays put after a join, so the grown gap is compared with the next one too:
        // releasing 20 to 40 between gaps 0 to 20 and 40 to 60 leaves a single gap from 0 to 60.
        if (gaps[index].x + gaps[index].width == gaps[index + 1].x) {
            gaps[index].width += gaps[index + 1].width;
            gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        } else {
            ++index;
        }
    }
    if (!gaps.empty() && gaps.back().x + gaps.back().width == room->bounds.x + shelf->end) {
        // For a room at x 100 with an end of 60, a gap of 30 at x 130 brings the end back to 30.
        // An end of 0 means that the shelf is empty.
        shelf->end = gaps.back().x - room->bounds.x;
        gaps.pop_back();
    }
    // Empty shelves at the bottom go, so that the room can be shared out anew.
    while (!shelves.empty() && shelves.back().end == 0)
        shelves.pop_back();
}

void TexturePage::write(const PageSlot& slot, Bitmap picture) {
    // The edges go on their own, so that a large picture is never copied whole to be framed.
    const int width = picture.width();
    const int height = picture.height();
    // Smoothing at a picture's edge may read just outside it; the repeated pixels keep a
    // neighbour's colours from showing there. Rows and columns both cover the corners, with the
    // same values.
    for (int step = 0; step < BORDER; ++step) {
        _texture.write(slot.x, slot.y + step, edgeOf(picture, true, 0));
        _texture.write(slot.x, slot.y + height + BORDER + step, edgeOf(picture, true, height - 1));
        _texture.write(slot.x + step, slot.y, edgeOf(picture, false, 0));
        _texture.write(slot.x + width + BORDER + step, slot.y, edgeOf(picture, false, width - 1));
    }
    // Last, because the move gives the picture away and the edges are cut from it.
    _texture.write(slot.x + BORDER, slot.y + BORDER, std::move(picture));
}

// Maps 0 to 1 across the picture onto the slot without its border. With a border of 1, a slot at x
// 100 that is 66 wide holds 64 pixels, so 0.5 lands on pixel 133, which is then divided by the
// page's width.
Point TexturePage::toPage(const PageSlot& slot, Point texCoords) const {
    const PixelSize size = _texture.size();
    return {(slot.x + BORDER + texCoords.x * (slot.width - 2 * BORDER)) / size.width,
            (slot.y + BORDER + texCoords.y * (slot.height - 2 * BORDER)) / size.height};
}

// The middle of the patch, as far as possible from the pixels around it. Dividing by 2.0 keeps the
// half when a side is odd.
Point TexturePage::white() const {
    const PixelSize size = _texture.size();
    return {(_white.x + _white.width / 2.0) / size.width, (_white.y + _white.height / 2.0) / size.height};
}

} // namespace platform
