// One hand column of the board screen: the five cards a player holds, stacked so that each covers the lower part of
// the one before. The local hand is played from by dragging a card onto a free cell, or by a quick tap and then a tap
// on a cell; it reports gestures to its owner, which says whether a point lies over a free cell.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/BasicStUI.h"

namespace platform {
class Quad;
struct Touch;
} // namespace platform

namespace game {

class UIAnimArrow;
class UICard;

class UIPlayerHand : public BasicStUI {
public:
    /// Asked with the touch point in stage coordinates; the owner answers at once.
    static constexpr EventType<Point, Callback<bool>> IS_ON_BOARD{"UIPlayerHand.isOnBoard"};
    static constexpr EventType<Ref<UICard>, Point> MOVE_ON_BOARD{"UIPlayerHand.MOVE_ON_BOARD"};
    static constexpr EventType<> MOVE_OUT_BOARD{"UIPlayerHand.MOVE_OUT_BOARD"};
    /// The card's unique id and the point.
    static constexpr EventType<std::string, Point> ADD_ON_BOARD{"UIPlayerHand.ADD_ON_BOARD"};
    static constexpr EventType<Ref<UICard>> SELECTED_CARD{"UIPlayerHand.selectedCard"};
    static constexpr EventType<Ref<UICard>> SELECTED_CARD_FOR_BONUS{"UIPlayerHand.selectedCardForBonus"};

    static constexpr int QUICK_TAP_MS = 150;
    static constexpr double STEP = 0.53;

    /// 0 for the local player's hand, 1 for the opponent's.
    UIPlayerHand(Ref<Sprite> container, int playerType);

    /// The owner has added each card to the hand's sprite.
    void setCards(std::vector<Ref<UICard>> cards);
    void removeCard(std::string_view uid);
    Ref<UICard> getCardByID(std::string_view uid) const;
    Ref<UICard> getCardByCID(int cid) const;
    /// Brings the card of the last touch back to where that touch began.
    void replaceCard();

    void enableDrag() { _dragAllowed = true; }
    /// A card held at that moment goes back to its place.
    void disableDrag();
    void activeMask();
    void disactiveMask();
    void enableSelection();
    void disableSelection();

    const Ref<UICard>& selectedCard() const { return _selected; }
    void setSelectedCard(Ref<UICard> card) { _selected = std::move(card); }
    void activeCardIdFTU(bool value, int cid);
    /// Makes the arrow beside the forced card small enough that, bouncing, it stays left of `stageRight`.
    void fitArrowBefore(double stageRight);
    int tutoMode() const { return _tutoMode; }
    void setTutoMode(int mode) { _tutoMode = mode; }
    const Ref<UICard>& currentCardFTU() const { return _forced; }
    const std::vector<Ref<UICard>>& cards() const { return _cards; }
    double cardSize() const { return _cardSize; }
    /// The height of a column of that many cards.
    double columnHeight(std::size_t count) const;

    const int playerType;

protected:
    void tearDown() override;

private:
    void layOut();
    void restack(const Ref<UICard>& onTop);
    void onDrag(const Ref<UICard>& card, const Touch& touch);
    void began(const Ref<UICard>& card);
    void moved(const Ref<UICard>& card, Point point);
    void ended(const Ref<UICard>& card, Point point);
    void onSelect(const Ref<UICard>& card, const Touch& touch);
    void replaced();
    void removeArrow();
    bool isOnBoard(Point point);
    void answer(bool onBoard) { _onBoard = onBoard; }

    std::vector<Ref<UICard>> _cards;
    double _cardSize = 0;
    Ref<UICard> _target;
    Point _targetStart;
    Ref<UICard> _selected;
    double _touchStart = 0;
    bool _dragAllowed = false;
    bool _touching = false;
    bool _moved = false;
    bool _onBoard = false;
    int _tutoMode = -1;
    Ref<UICard> _forced;
    Ref<UIAnimArrow> _arrow;
    Ref<Quad> _mask;
};

} // namespace game
