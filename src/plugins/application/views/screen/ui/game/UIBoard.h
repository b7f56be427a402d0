// The three-by-three board: cells and tiles, the cards placed on them and their flight, the server's card updates
// replayed one at a time, traps, the tutorial's mask and forced cell, the sample of a dragged card and the preview of
// the cards that a hand card could degrade. It decides nothing: it shows the updates in the order they came and says
// when a placement has been shown completely.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

#include <deque>

namespace platform {
class Image;
class Quad;
class QuadBatch;
struct Touch;
} // namespace platform

namespace game {

class UICard;
class UICaseHighlight;
class UIDegradation;

class UIBoard : public BasicStUI {
public:
    static constexpr EventType<> STEP_FINISHED{"UIBoard.STEP_FINISHED"};
    static constexpr EventType<> TURN_READY{"UIBoard.TURN_READY"};
    /// The tapped cell is in `selectedBox`.
    static constexpr EventType<> CLICK_ON_BOARD{"UIBoard.clickOnBoard"};

    /// With map id 0 the tiles come from a set drawn at random.
    UIBoard(Ref<Sprite> container, int side, int localIndex, int mapId);

    /// Builds the cells, on the first call only.
    void defineCardSize(double size);
    /// `player` is 0 for the local player, 1 for the opponent, whose card flies in from `handX`.
    void addCard(bool ftu, const Ref<UICard>& card, int position, int player, double handX = 0);
    void updateCard(bool ftu, const Ref<Card>& cardData, int slotUpdate, int slotEnemy);

    /// Outside the board the result is no cell: callers test the bounds first.
    int selectBoxByPoint(Point stagePoint) const;
    Ref<Sprite> getBoxByID(int id) const;
    int getPosForBox(const Ref<Sprite>& box) const;
    bool isFreeBox(int cell) const;
    bool isBoxTrapped(int cell) const;
    /// -1 when the card is not on the board.
    int getPosOfCard(std::string_view id) const;
    Rect boxRect(int cell) const;

    void addTrap(int cell, Color color);
    void removeTrap(std::string_view cardId);

    void seeDegradFeedback(const Ref<UICard>& touched);

    void activeBox(int cell);
    void activeMask();
    void disactiveMask();
    void removeGlow();
    const Ref<Sprite>& currentBoxFTU() const { return _forcedCell; }
    /// What a lesson's bubble leaves in sight, in stage coordinates: the cell that a guided move asks for while it is
    /// marked, with the cards beside it that the move may take, and the cells that the last placement changed.
    std::vector<Rect> lessonCells() const;

    void showSampleCard(const Ref<UICard>& card, int cell);
    void hideSampleCard();

    double cardSize() const { return _cardSize; }
    bool playing() const { return _playing; }
    /// The card on each cell, row by row; null where the cell is free.
    const std::vector<Ref<UICard>>& cards() const { return _cards; }
    int side() const { return _side; }

    int selectedBox = -1;
    bool noDegrad = false;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    struct Record {
        bool ftu = false;
        Ref<Card> cardData;
        int slotUpdate = -1;
        int slotEnemy = -1;
    };

    void bringCellToFront(const Ref<Sprite>& cell);
    void landed(int player);
    void clearWait() { _wait = false; }
    void playQueue();
    void playRecord(const Record& record, int cell);
    void onCardReverted(const Ref<UICard>& card);
    void onCardUpdated(const Ref<UICard>& card);
    void onCardSwapped(const Ref<UICard>& card);
    void stopListening(const Ref<UICard>& card);
    bool startDegradation(const Record& record, const Ref<UICard>& card);
    void onDegradCard(const Ref<UIDegradation>& animation, const Ref<UICard>& card);
    void onDegradFinish(const Ref<UIDegradation>& animation, const Ref<UICard>& card);
    bool couldDegrade(const UICard& touched, int from, const UICard& target, int at) const;
    std::vector<int> freeNeighbours(int cell) const;
    void onTouch(const Touch& touch);

    int _side;
    int _localIndex;
    int _mapId;
    std::vector<Ref<UICard>> _cards;
    double _cardSize = 0;
    std::vector<Ref<Sprite>> _cells;
    Point _cardOffset;
    std::deque<Record> _queue;
    bool _playing = false;
    bool _ftu = false;
    bool _wait = false;
    std::vector<int> _trappedCells;
    std::vector<Ref<Image>> _trapImages;
    Ref<Sprite> _forcedCell;
    /// The cell of the last placement and of each card that its updates changed.
    std::vector<int> _recentCells;
    Ref<UICaseHighlight> _highlight;
    Ref<Quad> _mask;
    Ref<Image> _sample;

    Ref<Quad> _background;
    Ref<QuadBatch> _tiles;
    Ref<Sprite> _cellContainer;
    Ref<Sprite> _animationLayer;
};

/// The side of the enemy card that faces the updated card, from their cells: 0 up, 1 right, 2 down, 3 left; 4 when
/// they are not neighbours.
int degradationDirection(int slotUpdate, int slotEnemy, int side);

} // namespace game
