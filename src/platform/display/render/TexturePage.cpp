#include "platform/display/render/TexturePage.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

/// The picture's edge, with its corners repeated at both ends: a row when `isRow`, else a column.
Bitmap edgeOf(const Bitmap& picture, bool isRow, int at) {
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

} // namespace

TexturePage::Layout TexturePage::layOut(const std::vector<PixelSize>& sizes, int width) {
    // The tallest first, each where its top comes out highest, along the line of what lies placed so far.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t one, std::size_t other) { return sizes[one].height > sizes[other].height; });
    std::vector<int> skyline(static_cast<std::size_t>(width), 0);
    Layout layout{std::vector<PageSlot>(sizes.size()), {width, 0}};
    for (const std::size_t index : order) {
        const int itemWidth = sizes[index].width + 2 * BORDER;
        const int itemHeight = sizes[index].height + 2 * BORDER;
        int bestX = 0;
        int bestTop = -1;
        for (int x = 0; x + itemWidth <= width;) {
            const auto begin = skyline.begin() + x;
            const int top = *std::max_element(begin, begin + itemWidth);
            if (bestTop < 0 || top < bestTop) {
                bestTop = top;
                bestX = x;
            }
            // The next place worth trying starts where the line changes height.
            int next = x + 1;
            while (next < width && skyline[static_cast<std::size_t>(next)] == skyline[static_cast<std::size_t>(x)])
                ++next;
            x = next;
        }
        std::fill_n(skyline.begin() + bestX, itemWidth, bestTop + itemHeight);
        layout.slots[index] = {bestX, bestTop, itemWidth, itemHeight};
        layout.size.height = std::max(layout.size.height, bestTop + itemHeight);
    }
    for (int x = 0; x < width;) {
        int next = x + 1;
        while (next < width && skyline[static_cast<std::size_t>(next)] == skyline[static_cast<std::size_t>(x)])
            ++next;
        const int top = skyline[static_cast<std::size_t>(x)];
        if (top < layout.size.height)
            layout.pockets.push_back({x, top, next - x, layout.size.height - top});
        x = next;
    }
    return layout;
}

TexturePage::TexturePage(const std::shared_ptr<const GpuContext>& context, PixelSize size, const PageSlot& white,
                         const std::vector<PageSlot>& rooms)
    : _texture(context, size, {}, GpuTexture::Contents::Undefined), _white(white) {
    _texture.write(white.x, white.y, Bitmap(white.width, white.height, WHITE));
    for (const PageSlot& room : rooms)
        _rooms.push_back({room, {}});
}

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
        const int top = room.shelves.empty() ? room.bounds.y : room.shelves.back().y + room.shelves.back().height;
        if (top + height <= room.bounds.y + room.bounds.height && width <= room.bounds.width) {
            room.shelves.push_back({top, height, 0, {}});
            return placeOn(room, room.shelves.back(), width, height);
        }
    }
    return std::nullopt;
}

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

void TexturePage::release(const PageSlot& slot) {
    const auto room = std::find_if(_rooms.begin(), _rooms.end(), [&](const Room& each) {
        return slot.x >= each.bounds.x && slot.x < each.bounds.x + each.bounds.width && slot.y >= each.bounds.y &&
               slot.y < each.bounds.y + each.bounds.height;
    });
    if (room == _rooms.end())
        return;
    auto& shelves = room->shelves;
    const auto shelf =
        std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& each) { return each.y == slot.y; });
    if (shelf == shelves.end())
        return;
    auto& gaps = shelf->gaps;
    gaps.insert(std::find_if(gaps.begin(), gaps.end(), [&](const PageSlot& gap) { return gap.x > slot.x; }),
                {slot.x, slot.y, slot.width, 0});
    // Gaps that touch become one, and a gap at the end shortens the shelf.
    for (std::size_t index = 0; index + 1 < gaps.size();) {
        if (gaps[index].x + gaps[index].width == gaps[index + 1].x) {
            gaps[index].width += gaps[index + 1].width;
            gaps.erase(gaps.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        } else {
            ++index;
        }
    }
    if (!gaps.empty() && gaps.back().x + gaps.back().width == room->bounds.x + shelf->end) {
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
    for (int step = 0; step < BORDER; ++step) {
        _texture.write(slot.x, slot.y + step, edgeOf(picture, true, 0));
        _texture.write(slot.x, slot.y + height + BORDER + step, edgeOf(picture, true, height - 1));
        _texture.write(slot.x + step, slot.y, edgeOf(picture, false, 0));
        _texture.write(slot.x + width + BORDER + step, slot.y, edgeOf(picture, false, width - 1));
    }
    _texture.write(slot.x + BORDER, slot.y + BORDER, std::move(picture));
}

Point TexturePage::toPage(const PageSlot& slot, Point texCoords) const {
    const PixelSize size = _texture.size();
    return {(slot.x + BORDER + texCoords.x * (slot.width - 2 * BORDER)) / size.width,
            (slot.y + BORDER + texCoords.y * (slot.height - 2 * BORDER)) / size.height};
}

Point TexturePage::white() const {
    const PixelSize size = _texture.size();
    return {(_white.x + _white.width / 2.0) / size.width, (_white.y + _white.height / 2.0) / size.height};
}

} // namespace platform
