/*
 * Ticks items by finding which one lies under a touch, then redraws the whole batch of ticks from
 * their flags. Item layers are added first and setItems last, which puts the ticks above them and
 * the touch area on top.
 */
#include "utils/ui/controls/TickList.h"

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "utils/ui/Compose.h"
#include "utils/ui/WhiskoraTheme.h"

namespace utils {

void TickList::setUp() {
    ScrollContainer::setUp();
    setName("list");
    setScrollsHorizontally(false);
    WhiskoraTheme::scrollContainerFactory(*this);
}

Ref<QuadBatch> TickList::addLayer(const std::string& layerName) {
    const auto layer = addChild(make<QuadBatch>());
    layer->setName(layerName);
    layer->setTouchable(false);
    return layer;
}

void TickList::setItems(std::vector<Ref<TickItem>> items, Point itemSize, const Rect& tickBox) {
    _items = std::move(items);
    _itemSize = itemSize;
    _tickBox = tickBox;
    _ticks = addLayer("ticks");
    drawTicks();

    // Grows from the list's corner to the farthest item edges: items 50 by 20 at (0, 0) and (60,
    // 30) give an area of 110 by 50.
    Rect area;
    for (const Ref<TickItem>& item : _items)
        area = area.united({0, 0, item->posX + itemSize.x, item->posY + itemSize.y});
    const auto touchArea = addQuad(this, area, WHITE, 0);
    touchArea->setName("touchArea");
    touchArea->addEventListener(TouchEvent::ENDED, callback(&TickList::onTouchEnded));
}

// Sends no TOGGLED, unlike a touch, so the caller updates whatever depends on the selection.
void TickList::selectAll(bool selected) {
    for (const Ref<TickItem>& item : _items)
        item->isSelected = selected;
    drawTicks();
}

void TickList::onTouchEnded(const Touch& touch) {
    if (_isLocked || isScrolling())
        return;
    for (const Ref<TickItem>& item : _items) {
        // Both edges count as inside, so on a shared border the earlier item in the list takes the
        // touch.
        const Point inItem = touch.positionIn(*this) - Point{item->posX, item->posY};
        if (inItem.x < 0 || inItem.y < 0 || inItem.x > _itemSize.x || inItem.y > _itemSize.y)
            continue;
        item->isSelected = !item->isSelected;
        drawTicks();
        dispatchEvent(TOGGLED);
        return;
    }
}

void TickList::drawTicks() {
    // There is no batch before setItems, and no items to draw either.
    if (!_ticks)
        return;
    _ticks->reset();
    const Ref<Image> tick = makeImage("InputGood");
    tick->setSize(_tickBox.width, _tickBox.height);
    for (const Ref<TickItem>& item : _items) {
        tick->setPosition(item->posX + _tickBox.x, item->posY + _tickBox.y);
        if (item->isSelected)
            _ticks->add(tick);
    }
}

} // namespace utils
