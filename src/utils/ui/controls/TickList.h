// A scrolling list whose items are ticked by touch. No item is a node: they draw themselves into shared batches, and
// one transparent area takes the touches of all.
#pragma once

#include "core/Prelude.h"
#include "platform/uikit/ScrollContainer.h"

namespace utils {

class TickItem : public Object {
public:
    TickItem(double x, double y) : posX(x), posY(y) {}

    void select() { isSelected = true; }
    void deselect() { isSelected = false; }

    /// The item's top left corner in the list.
    const double posX;
    const double posY;
    bool isSelected = false;
};

class TickList : public ScrollContainer {
public:
    /// A touch has ticked or unticked an item.
    static constexpr EventType<> TOGGLED{"TickList.toggled"};

    TickList(double width, double height) : ScrollContainer(width, height) {}

    /// A batch for the items to draw into, over the earlier ones.
    Ref<QuadBatch> addLayer(const std::string& layerName);
    /// Comes after the layers. `tickBox` is where an item's tick goes, from the item's corner.
    void setItems(std::vector<Ref<TickItem>> items, Point itemSize, const Rect& tickBox);

    void selectAll(bool selected);
    /// The list still scrolls, but touches tick nothing.
    void lockTicks() { _isLocked = true; }

protected:
    void setUp() override;

private:
    void onTouchEnded(const Touch& touch);
    void drawTicks();

    std::vector<Ref<TickItem>> _items;
    Point _itemSize;
    Rect _tickBox;
    Ref<QuadBatch> _ticks;
    bool _isLocked = false;
};

} // namespace utils
