#pragma once

#include "plugins/application/Prelude.h"
#include "utils/ui/SlidingPanel.h"

#include <map>

namespace platform {
class ScrollContainer;
}

namespace utils {
class BtnBuilder;
}

namespace game {

class LaboCardButton;

/// A grid of the player's cards, five to a row, strongest first. A tap on a card puts it into the deck or takes it
/// out; its Upgrade button asks for the card's popup. Whatever does not take touches is drawn into a few shared
/// batches, so that hundreds of cards cost a handful of draws; what does is kept by rows, and only the rows in sight
/// are walked each frame.
class UILaboUserCards : public SlidingPanel {
public:
    static constexpr EventType<std::string> SELECT{"UILaboUserCards.select"};
    /// With the card that was touched; the screen decides.
    static constexpr EventType<Ref<Card>> SET_USER_DECK{"DeckEvent.SetUserDeck"};
    static constexpr int NB_CARDS_PER_LINE = 5;

    /// Both grids count the deck by it; the screen sets it.
    static inline int nCardsInDeck = 0;

    /// Built by `initialize()`, below `topOffset`.
    UILaboUserCards(Ref<ScrollContainer> scroll, double topOffset);

    /// Sorts the list in place and draws it. The grid keeps the list itself, not a copy.
    void setUserCards(Cards& cards);
    void refresh();

    void updateCard(const Ref<Card>& card);
    void deleteCard(std::string_view uid);

    /// The unique ids of the deck's cards, in list order.
    std::vector<std::string> deck() const;
    bool isAlreadyInDeckById(int cid) const;
    /// Null past the last cell.
    Ref<BtnBuilder> getUpgradeBtn(std::size_t index) const;
    /// A new Upgrade button over `base`, for the tutorial, which owns it.
    Ref<BtnBuilder> createButtonUpgradeForFtu(const Ref<BtnBuilder>& base, Callback<> onPress);

    const Cards& cards() const;
    /// Narrows the grid to leave room on its left and right edges, in stage pixels, and draws it again when the room
    /// changes: the laboratory's lesson stands its host there, clear of the cards.
    void leaveRoom(double left, double right);
    double roomLeft() const { return _roomLeft; }
    int nbTeamCards() const { return _nbTeamCards; }
    double backSize() const { return _backSize; }
    /// The top left corner of cell `index`, in the grid's coordinates, and the cell's size.
    Rect cellBounds(std::size_t index) const;
    const std::vector<Ref<LaboCardButton>>& cardsBg() const { return _cardsBg; }

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    /// The nodes of one row of cards that take touches.
    struct Row {
        Ref<Sprite> backs;
        Ref<Sprite> buttons;
    };

    void createLayers();
    void clearLayers();
    void draw();
    void buildUICard(const Card& card, std::size_t index, const char* state);
    void drawTexts(const Card& card, const Rect& tile);
    Rect drawBack(const Card& card, const Rect& tile, const char* state, const Ref<Sprite>& row);
    void drawRat(const Card& card, const Rect& back);
    void drawValues(const Card& card, const Rect& back, const char* state);
    void addUpgradeButton(const Card& card, const Rect& back, const Ref<Sprite>& row);
    void drawStatus(const Card& card, const Rect& back);
    Ref<QuadBatch> batch(const std::string& name) const;
    /// The row of cell `index`, made when first needed.
    const Row& rowOf(std::size_t index);
    void showRowsInSight();

    void onScrollStart();
    void onScrollComplete();
    void setCardToDeck(const std::string& uid);
    void touchUpgrade(const std::string& uid);

    Ref<ScrollContainer> _scroll;
    double _topOffset;
    Cards* _cards = nullptr;
    Cards _laboCards;
    std::vector<Ref<BtnBuilder>> _buttons;
    std::vector<Ref<LaboCardButton>> _cardsBg;
    std::map<std::string, Ref<Node>> _batchs;
    std::vector<Row> _rows;
    Ref<Image> _stamp;
    double _backSize = 0;
    double _roomLeft = 0;
    double _roomRight = 0;
    double _tileHeight = 0;
    int _nbTeamCards = 0;
    std::int64_t _now = 0;
    bool _canSelect = true;
};

} // namespace game
