// What the tutorial overlay asks of the screens beneath it, beyond the controls that it finds by name on the display
// tree. Each screen that a lesson plays on implements its part, with the members that it has anyway.
#pragma once

#include "platform/display/Geometry.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Node;
}

namespace utils {
class BtnBuilder;
class WhiskoraBtn;
} // namespace utils

namespace game {

class UICard;

/// The lobby.
class FTUMultiplayerTarget {
public:
    /// Null before the rank panel is built.
    virtual Ref<WhiskoraBtn> getBtnDuel() const = 0;
    /// Gives the duel button back its own press and takes its node back into the rank panel.
    virtual void replaceBtnDuel(Ref<Node> button) = 0;
    /// Starts the search for a duel.
    virtual void play() = 0;
    /// The rank board and the words of the notice below it, in stage coordinates, which the host and his bubble leave
    /// in sight.
    virtual std::vector<Rect> panels() const = 0;

protected:
    ~FTUMultiplayerTarget() = default;
};

/// The duel board.
class FTUGameTarget {
public:
    /// The local player's hand card of that catalogue id, or null.
    virtual Ref<UICard> getCardByCID(int cid) = 0;
    virtual void showMaskFTUDegrad() = 0;
    virtual void hideMaskFTUDegrad() = 0;
    /// Shows or hides the header's element rules, which the tutorial's pulsing copy stands in for.
    virtual void showRulesPicture(bool shown) = 0;
    /// What the host's bubble must leave in sight, in stage coordinates: the header with the scores, the player's
    /// hand with the card that a guided move asks for and the cells that the move concerns.
    virtual std::vector<Rect> lessonKeepClear() const = 0;
    /// Where the host may show himself and cover no card of either hand, no cell and no score: the corner over the
    /// opponent's flag and above the opponent's hand, in stage coordinates; empty before the board is built.
    virtual Rect hostCorner() const = 0;
    /// Where a turn's banner or a rat's attack plays while one plays, in stage coordinates; empty once they have
    /// gone. A bubble over it waits for them.
    virtual Rect playingBanner() const = 0;
    /// The cards on the board and those left in the opponent's hand, which the bubble had better not hide either, in
    /// stage coordinates.
    virtual std::vector<Rect> cardsInSight() const = 0;
    /// The board's free cells, which the bubble hides only where all else is taken, in stage coordinates.
    virtual std::vector<Rect> freeCells() const = 0;

protected:
    ~FTUGameTarget() = default;
};

/// The map, with its boss popup.
class FTUMapTarget {
public:
    virtual void startBossDuel() = 0;
    /// Opens the boss popup of that boss, as a tap on its point would.
    virtual void askLaunchBoss(int bossId) = 0;
    /// The boss point in stage coordinates.
    virtual Point bossPointOnStage(int bossId) = 0;
    /// The boss popup's challenge button in stage coordinates, or nothing while no popup is open.
    virtual std::optional<Rect> bossChallengeBounds() = 0;
    /// Makes the open boss popup's close button untouchable and calls `onChallenge` in place of the popup's own
    /// challenge ("BossInfosPopup.duel"), after which the popup closes itself. False when no popup is open.
    virtual bool hookBossChallenge(Callback<> onChallenge) = 0;
    virtual void unhookBossChallenge() = 0;
    /// The points' numbers and plates in sight, in stage coordinates, which the host's bubble leaves in sight.
    virtual std::vector<Rect> pointsInSight() const = 0;
    /// Scrolls the map, as little as may be, so that no point lies under these, in stage coordinates, nor under what
    /// stays put over the map.
    virtual void keepPointsClearOf(const std::vector<Rect>& covers) = 0;

protected:
    ~FTUMapTarget() = default;
};

/// The laboratory.
class FTULaboTarget {
public:
    /// The node of a control that the overlay lifts: "btnDeck", "btnCollection", their "buttonContainer", and the
    /// grids "uiDeckCards" and "uiUserCards"; null for another name.
    virtual Ref<Node> ftuControl(const std::string& name) = 0;
    /// The cards of the grid of all the player's cards, in the grid's order.
    virtual Cards gridCards() = 0;
    virtual void selectCard(const std::string& instanceId) = 0;
    virtual void setDeckHandler(const Ref<Card>& card) = 0;
    /// Shows the collection tab.
    virtual void openCollection() = 0;
    /// Calls `onSelect` in place of the Collection tab's own handling ("BtnLabo.select"), until `unhookCollection`.
    virtual void hookCollection(Callback<> onSelect) = 0;
    virtual void unhookCollection() = 0;
    /// New card widgets in stage coordinates over the grid: of a card of the deck (green) or not (white), at that
    /// index, or the first such among 0 to 5 without one; null when there is none.
    virtual Ref<UICard> getGreenCard(int index = -1) const = 0;
    virtual Ref<UICard> getWhiteCard(int index = -1) const = 0;
    virtual Ref<UICard> getUICard(int index, const std::string& color) const = 0;
    /// The grid's upgrade button at that index, and a copy of it made for the tutorial; each null when there is none.
    virtual Ref<BtnBuilder> getUpgradeBtn(int index) = 0;
    virtual Ref<BtnBuilder> createButtonUpgradeForFtu(const Ref<BtnBuilder>& base, Callback<> onPress) = 0;

    /// The card of the open card popup, or null when none is open.
    virtual Ref<Card> popupCard() = 0;
    /// "all", "none" or the one control to leave enabled: "btnSale", "btnUpgrade", "btnClose", "btnHelp".
    virtual void popupActiveOnly(const std::string& control) = 0;
    virtual void closePopup() = 0;
    /// A control of the card popup, "btnUpgrade" or "btnClose", in stage coordinates.
    virtual std::optional<Rect> popupControlBounds(const std::string& control) = 0;
    /// Adds `onPress` to the upgrade button's own handling.
    virtual void hookPopupUpgrade(Callback<> onPress) = 0;
    /// The card popup's node while it stands shown, neither opening nor closing; null otherwise.
    virtual Ref<Node> shownPopup() = 0;
    /// Whether the deck's grid shows its cards, which it fills once they have come.
    virtual bool deckShown() const { return true; }
    /// Narrows the grids to leave room on their left and right edges, in stage pixels, for the host; 0 and 0 give
    /// them the whole stage again.
    virtual void leaveRoomForHost(double /*left*/, double /*right*/) {}

protected:
    ~FTULaboTarget() = default;
};

} // namespace game
