#pragma once

#include "core/SpriteRemovable.h"
#include "plugins/application/views/screen/ui/card/SideValues.h"

#include <set>

namespace platform {
class Image;
}

namespace game {

class MiniCard;

/// A card on screen: a back in its element and its holder's colour, the rat, and the four values. Its position is its
/// centre. On the board it plays the capture, the degradation and the marks of bonuses.
class UICard : public SpriteRemovable {
public:
    /// A board update is over: without a change of holder, or near the end of the flip.
    static constexpr EventType<> UPDATED{"UICard.UPDATED"};
    static constexpr EventType<> REVERT{"UICard.REVERT"};

    /// In a hand the values move to a small card in the corner.
    enum class State { Min, Full };

    /// `currentPlayer` is the viewer's seat; with -1 the card counts as the viewer's. Without a card nothing is drawn.
    explicit UICard(Ref<Card> card, int currentPlayer = -1, std::string color = CardColor::GREEN);

    const Ref<Card>& card() const { return _card; }
    const std::string& uid() const { return _card->id; }
    int cid() const { return _card->cid; }
    int element() const { return _element; }
    /// -1 beyond the fourth side.
    int getElement(int position) const;
    int currentPlayer() const { return _currentPlayer; }
    /// The card's own size, whatever its scale and whatever sticks out of it.
    const Rect& face() const { return _face; }
    /// The sides shown, which lag behind the card's during a board update.
    const Ref<SideList>& tabSideCard() const { return _sides; }

    void setState(State state);
    UICard& hideMini();
    UICard& showMini();
    /// Shows no value at all, for a hand behind the mask.
    void setValuesHidden(bool hidden);
    UICard& whiteState();
    /// Shows another card, for the same holder and viewer.
    void replace(Ref<Card> card);
    /// A still picture of the card, whose origin is its top left corner.
    Ref<Image> copyImage();

    /// Shows the values of `card`'s level. Returns whether they popped: when they changed, if `checkDegrade` is set, or
    /// else when `animate` is.
    bool updateCurrentUpgrade(const Ref<Card>& card, bool checkDegrade = true, bool animate = false);
    bool hasValuesChange(const SideList& sides) const;

    /// `onSwap` is called as the flip starts.
    void prepareCurrentUpgradeAndRevert(bool degrade, Ref<Card> card, Callback<Ref<UICard>> onSwap, bool wait = false);
    void runCurrentUpgradeAndRevert();
    /// Flips to a new holder, or only recolours for the same.
    void revert(int newHolder);

    /// A "-1" slides down the card again and again, until `stopAnimDegrad`.
    void simulDegrade();
    void stopAnimDegrad();

    /// The ids are those of `BonusVo`.
    void addBonus(int id);
    void removeBonus(int id);
    bool hasBonus(int id) const { return _bonuses.contains(id); }
    /// The one that counts most, or -1.
    int bonus() const;

    void select();
    void deselect();
    void lockCard() { locked = true; }
    void unlockCard() { locked = false; }

    /// Setting it redraws nothing.
    int holder = 0;
    // For the screens' own use.
    int handPosition = 0;
    bool selected = false;
    bool hightlighted = false;
    bool locked = false;

protected:
    void setUp() override;

private:
    struct BoardUpdate {
        bool degrade = false;
        Ref<Card> card;
        Callback<Ref<UICard>> onSwap;
        bool wait = false;
    };

    bool isViewers() const { return holder == _currentPlayer; }
    const char* holderColor() const { return isViewers() ? CardColor::GREEN : CardColor::PINK; }

    void drawBack(const std::string& textureName);
    void drawFace();
    void drawValues();
    void popValues();
    void drawRat();
    void turnRat();
    void addMini();
    void showValues();
    void showOverlay(const char* textureName);

    void playBoardUpdate(const BoardUpdate& update);
    void finishBoardUpdate(const BoardUpdate& update);
    void shake();
    void flip();
    void slideBubble();

    Ref<Card> _card;
    Ref<SideList> _sides;
    int _element = SideCard::NEUTRAL;
    int _currentPlayer;
    std::string _color;
    std::set<int> _bonuses;
    BoardUpdate _prepared;
    bool _showsMini = false;
    bool _valuesHidden = false;

    Rect _face;
    Ref<Image> _back;
    Ref<Image> _rat;
    Ref<QuadBatch> _values;
    Ref<Image> _overlay;
    Ref<MiniCard> _mini;
    Ref<Image> _frame;
    Ref<Image> _bubble;
};

} // namespace game
