#pragma once

#include "platform/display/Touch.h"
#include "plugins/application/model/vo/LibraryCard.h"
#include "utils/ui/SlidingPanel.h"

namespace platform {
class ScrollContainer;
}

namespace game {

/// Every card of the game on a lit shelf, six to a row: the discovered ones in colour, the others as dark
/// silhouettes. One touch area and a list of rectangles stand for the cells.
class UILibrary : public SlidingPanel {
public:
    /// The card and whether the player has discovered it.
    static constexpr EventType<LibraryCard, bool> GET_COLLECTION_CARD_INFOS{"getCollectionCardInfos"};
    static constexpr int NB_CARDS_PER_LINE = 6;

    /// Built by `initialize()`, below `topOffset`.
    UILibrary(Ref<Sprite> container, double topOffset);

    /// Draws once the small spinner has gone.
    void showLibrary(const LibraryCards& cards);

    /// False until the first drawing starts: the screen asks for the library while it is false.
    bool libraryIsEmpty = false;
    LibraryCard currentLibraryCard;
    bool currentUsed = false;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    struct Cell {
        Rect bounds;
        LibraryCard card;
        bool used = false;
    };

    void drawFrame();
    void draw(const LibraryCards& cards);
    void drawCell(const LibraryCard& card, std::size_t index, Image& stamp);
    void onTouchZone(const Touch& touch);
    void onScrollStart() { _isScrolling = true; }
    void onScrollComplete() { _isScrolling = false; }

    double _topOffset;
    Rect _panel;
    Ref<ScrollContainer> _scroll;
    Ref<Quad> _touchZone;
    std::vector<Ref<QuadBatch>> _ratBatches;
    Ref<QuadBatch> _numbers;
    Ref<QuadBatch> _names;
    std::vector<Cell> _ratsPositions;
    bool _isScrolling = false;
};

} // namespace game
