#pragma once

#include "fw/tools/time/Ticker.h"
#include "plugins/application/model/vo/LibraryCard.h"
#include "plugins/application/model/vo/SoldPrice.h"
#include "utils/popup/Popup.h"

namespace game {

class UILaboCard;
class UpgradeCardCounter;

/// The card's action popup: the card beside its next level or what it evolves into, the one step that its timer
/// allows (start, skip or nothing) with its price, a countdown while a step brews, and the sale of the card.
class DeckCardInfosPopup : public Popup, public CountTickerListener {
public:
    static constexpr const char* ID = "deckCardInfos";

    struct Upgrade {
        Ref<Card> card;
        std::string type;
    };

    static constexpr EventType<Upgrade> UPGRADE_CARD{"upgradeCard"};
    static constexpr EventType<Ref<Card>> SACRIFICE_CARD{"sacrificeCard"};
    static constexpr EventType<Ref<Card>> ASK_CANCEL_SWAP{"askCancelSwap"};
    static constexpr EventType<LibraryCard, bool> SHOW_INFOS{"DeckCardInfosPopup.showInfos"};
    static constexpr EventType<Ref<Card>> SET_USER_DECK{"DeckEvent.SetUserDeck"};

    DeckCardInfosPopup(Ref<Container> owner, Ref<Container> dpo, Ref<Card> card, SoldPrice price,
                       Ref<Card> evolveCard = nullptr, int priceEvolve = 0, bool deleted = false, int nbTeamCards = 0);

    void update(Ref<Card> card, SoldPrice price, Ref<Card> evolveCard, int priceEvolve = 0, bool deleted = false,
                int nbTeamCards = 0);
    void upgradeHandler();
    void editDeckHandler();
    /// "all", or the one control to leave usable: "btnSale", "btnUpgrade", "btnClose" or "btnHelp".
    void activeOnly(const std::string& name);
    void closePopup() { close(); }

    const Ref<Card>& card() const { return _card; }
    const Ref<WhiskoraBtn>& btnUpgrade() const { return _btnUpgrade; }
    bool evolveState() const { return _evolveState; }

    void tick() override;
    void tickComplete() override;

protected:
    void _buildUI() override;
    void tearDown() override;

private:
    void setTitles();
    void buildCards();
    void buildButtons();
    void useMaximumLayout();
    bool hasNextStep() const;
    void setLabelUpgradeBtn();
    void checkEvolveStatus();
    void isEvolving();
    void evolveIsOver();
    void isNotEvolving();
    void updateTimeAndPrice();
    void setSaleBtn();
    void saleHandler();
    void showInfosCard();
    void showInfosEvolve();
    std::int64_t timerEnd() const;

    Ref<Card> _card;
    Ref<Card> _upgradeCard;
    Ref<Card> _evolveCard;
    int _priceEvolve = 0;
    int _price = 0;
    bool _deleted = false;
    int _nbTeamCards = 0;
    std::string _typeUpgrade;
    std::int64_t _evolTime = 0;
    bool _evolveState = false;
    bool _isMaximum = false;

    Ref<UILaboCard> _cardWidget;
    Ref<UILaboCard> _nextWidget;
    Ref<UpgradeCardCounter> _counter;
    Ref<WhiskoraBtn> _btnSale;
    Ref<WhiskoraBtn> _btnUpgrade;
    Ref<WhiskoraBtn> _btnPass;
};

} // namespace game
