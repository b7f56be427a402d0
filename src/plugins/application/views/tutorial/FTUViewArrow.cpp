// The bouncing arrow that points at the control to use, and the tutorial's inbox popup.
#include "fw/tools/loggers/Log.h"
#include "platform/display/Quad.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/UIAnimArrow.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "plugins/application/views/tutorial/FTUView.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/StButton.h"
#include "utils/buttons/WhiskoraBtn.h"
#include "utils/popup/PopupManager.h"

#include <map>

namespace game {
namespace {

constexpr double LATE_ARROW = 1;
constexpr double WHITE_CARD2_ARROW = 0.4;
constexpr double DUEL_ARROW_SCALE = 1.2;
/// Beside a card of the laboratory's grid or its button: the turns that point the arrow right and left,
/// its size in the gap between two of them, and the height of its middle on a card and on a button.
constexpr int ARROW_RIGHT = 0;
constexpr int ARROW_LEFT = 180;
constexpr double SIDE_ARROW_SCALE = 0.6;
constexpr double CORNER_HEIGHT = 0.3;
constexpr double BUTTON_HEIGHT = 0.5;
constexpr int SECOND_BOSS = 2;
/// Between the arrow's tip and the second boss's point, in design pixels: the point's number stands above it, and a
/// tip that touches the point reaches under the number.
constexpr double BOSS_ARROW_GAP = 8;
constexpr double POPUP_WAIT = 0.2;
/// Between the challenge button and the tip of the arrow, in design pixels.
constexpr double CHALLENGE_GAP = 6;

const std::map<std::string, const char*, std::less<>> HEADER_TARGETS{
    {"btnLabo", NavButtons::LABO}, {"btnMap", NavButtons::MAP}, {"btnRanking", NavButtons::MULTIPLAYER}};

Rect boundsOf(const Ref<Node>& node) {
    return node ? node->stageBounds() : Rect{};
}

} // namespace

void FTUView::addArrow(std::optional<Point>, double rotation, const std::string& target) {
    if (!_arrow) {
        if (!widgets.makeArrow) {
            Log::e("The tutorial has no arrow to point with", this);
            return;
        }
        _arrow = widgets.makeArrow(static_cast<int>(std::lround(rotation)));
        if (!_arrow)
            return;
    }
    // A step points it afresh, as the script turns it.
    if (const auto animated = std::dynamic_pointer_cast<UIAnimArrow>(_arrow))
        animated->update(static_cast<int>(std::lround(rotation)));
    _arrow->setScale(1);
    if (_btnPlay) {
        _arrow->setPosition(_btnPlay->x() + _btnPlay->width() / 2, _btnPlay->y() - _arrow->height() / 2);
    } else {
        placeArrow(target);
    }
    onTop(_arrow);
}

void FTUView::placeArrowBelow(const Rect& bounds) {
    _arrow->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height + _arrow->height() / 2);
}

void FTUView::placeArrow(const std::string& target) {
    using Placer = void (FTUView::*)();
    static const std::map<std::string, Placer, std::less<>> PLACERS{
        {"inBox", &FTUView::pointAtInbox},
        {"inBoxPopup", &FTUView::pointAtInboxAccept},
        {"boss2", &FTUView::pointAtSecondBoss},
        {"btnCollection", &FTUView::pointAtCollectionTab},
        {"removeDeck", &FTUView::pointAtRemovedCard},
        {"whiteCard", &FTUView::pointAtWhiteCard},
        {"whiteCard2", &FTUView::pointAtWhiteCardLater},
        {"btnDuel", &FTUView::pointAtDuelButton},
        {"btnDeck", &FTUView::showArrowLate},
        {"btnClose", &FTUView::pointAtPopupClose},
        {"cardUpgrade", &FTUView::pointBesideUpgradeCard},
        {"cardUpgradeBtn", &FTUView::pointBelowUpgradeCard},
        {"btnUpgrade", &FTUView::pointAtPassUpgradeLater},
        {"btnPassUpgrade", &FTUView::pointAtPopupUpgrade},
        {"btnValidUpgrade", &FTUView::pointAtPopupUpgrade},
        {"btnChallenge", &FTUView::pointAtChallenge},
    };
    if (const auto button = HEADER_TARGETS.find(target); button != HEADER_TARGETS.end()) {
        const Ref<Header> bar = header();
        if (const Ref<BtnNavigation> navigation = bar ? bar->getBtn(button->second) : nullptr)
            placeArrowBelow(boundsOf(navigation->ui));
    } else if (const auto placer = PLACERS.find(target); placer != PLACERS.end()) {
        (this->*placer->second)();
    }
}

void FTUView::pointAtInbox() {
    if (!_btnLetter)
        return;
    const Rect mail = boundsOf(_btnLetter->ui);
    _arrow->setPosition(mail.x + mail.width / 2, mail.y + 1.65 * mail.height);
    clearMapUnderMail();
}

/// The mail button and the arrow under it stand where a point of the map may lie: the map makes way.
void FTUView::clearMapUnderMail() {
    FTUMapTarget* map = screenAs<FTUMapTarget>();
    if (!map || !_btnLetter)
        return;
    std::vector<Rect> covers{_btnLetter->ui->stageBounds()};
    if (_arrow)
        covers.push_back(_arrow->stageBounds());
    map->keepPointsClearOf(covers);
}

void FTUView::pointAtInboxAccept() {
    if (!_inboxPopup)
        return;
    // The popup builds once its atlas is there.
    if (!_inboxPopup->btnAccept())
        return showArrowLater("inBoxPopup", POPUP_WAIT);
    hideInboxControls();
    const Rect accept = boundsOf(_inboxPopup->btnAccept()->ui);
    _arrow->setPosition(accept.x + accept.width / 2, accept.y - _arrow->height() / 2);
}

void FTUView::pointAtSecondBoss() {
    if (FTUMapTarget* map = screenAs<FTUMapTarget>()) {
        const Point point = globalToLocal(map->bossPointOnStage(SECOND_BOSS));
        _arrow->setPosition(point.x - _arrow->width() - BOSS_ARROW_GAP * DisplayScale::scale, point.y);
    }
}

void FTUView::pointAtCollectionTab() {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    const Rect tab = boundsOf(labo ? labo->ftuControl("btnCollection") : nullptr);
    _arrow->setPosition(tab.x - _arrow->width() / 2, tab.y + tab.height / 2);
}

void FTUView::pointAtRemovedCard() {
    if (_removeDeckCard)
        pointBesideCard(boundsOf(_removeDeckCard), CORNER_HEIGHT);
}

void FTUView::pointAtWhiteCard() {
    if (_whiteCard)
        pointBesideCard(boundsOf(_whiteCard), CORNER_HEIGHT);
}

/// From the side of a card of the grid, or of its button, with more room, at `height` of it (for a card, that of its
/// upper corners, where the faces carry no value): below each stand the labels of the grid, which an arrow from below
/// would cross.
void FTUView::pointBesideCard(const Rect& card, double height) {
    const bool fromLeft = card.x > stageWidth() - card.right();
    if (const auto animated = std::dynamic_pointer_cast<UIAnimArrow>(_arrow))
        animated->update(fromLeft ? ARROW_RIGHT : ARROW_LEFT);
    _arrow->setScale(SIDE_ARROW_SCALE);
    const double half = _arrow->width() / 2;
    _arrow->setPosition(fromLeft ? card.x - half : card.right() + half, card.y + height * card.height);
}

void FTUView::pointAtWhiteCardLater() {
    showArrowLater("whiteCard", WHITE_CARD2_ARROW);
}

void FTUView::pointAtDuelButton() {
    FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>();
    const Ref<WhiskoraBtn> button = lobby ? lobby->getBtnDuel() : nullptr;
    if (!button || !button->ui)
        return;
    _arrow->setScale(DUEL_ARROW_SCALE);
    const Rect duel = boundsOf(button->ui);
    _arrow->setPosition(duel.x + duel.width + _arrow->width() / 2, duel.y + 0.6 * duel.height);
}

void FTUView::showArrowLate() {
    _arrow->setAlpha(0);
    later(LATE_ARROW, callback([](FTUView& self) {
              if (self._arrow)
                  self._arrow->setAlpha(1);
          }));
}

void FTUView::pointAtPopupClose() {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (const std::optional<Rect> close = labo ? labo->popupControlBounds("btnClose") : std::nullopt)
        _arrow->setPosition(close->x - _arrow->width() / 2, close->y + close->height / 2);
}

void FTUView::pointBesideUpgradeCard() {
    if (!_upgradeCardBtn)
        return;
    const Rect copy = boundsOf(_upgradeCardBtn->ui);
    _arrow->setPosition(copy.x + copy.width + _arrow->width() / 2, copy.y + copy.height / 2);
}

void FTUView::pointBelowUpgradeCard() {
    if (_upgradeCardBtn)
        pointBesideCard(boundsOf(_upgradeCardBtn->ui), BUTTON_HEIGHT);
}

void FTUView::pointAtPassUpgradeLater() {
    _arrow->setAlpha(0);
    showArrowLater("btnPassUpgrade", LATE_ARROW);
}

void FTUView::pointAtPopupUpgrade() {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (!labo)
        return;
    if (const std::optional<Rect> upgrade = labo->popupControlBounds("btnUpgrade"))
        placeArrowBelow(*upgrade);
    _arrow->setAlpha(1);
}

/// From the right, across the empty end of the panel: above the button lies the boss's goal, whose line runs as long
/// as its words.
void FTUView::pointAtChallenge() {
    FTUMapTarget* map = screenAs<FTUMapTarget>();
    if (const std::optional<Rect> challenge = map ? map->bossChallengeBounds() : std::nullopt)
        _arrow->setPosition(challenge->right() + CHALLENGE_GAP * DisplayScale::scale + _arrow->width() / 2,
                            challenge->y + challenge->height / 2);
}

void FTUView::showArrowLater(const std::string& target, double delay) {
    later(delay, callback([target](FTUView& self) {
              if (!self._arrow)
                  return;
              self.placeArrow(target);
              self.keepBubbleClear();
          }));
}

/// Only accepting ends the step. The popup builds its controls once its atlas is there.
void FTUView::hideInboxControls() {
    if (_inboxPopup->btnSelectAll())
        _inboxPopup->btnSelectAll()->hide();
    if (_inboxPopup->btnClose())
        _inboxPopup->btnClose()->setVisible(false);
}

void FTUView::removeArrow() {
    if (!_arrow)
        return;
    _arrow->removeFromParent();
    destroyAndReset(_arrow);
}

void FTUView::updatePopupInbox(const InBoxRequests& requests) {
    if (_inboxPopup)
        return;
    _inboxPopup = make<InboxPopup>(popupContainer, nullptr, requests, true);
    _inboxPopup->onClose = callback([step = _step](FTUView& self) {
        self.advanceStep(step);
        self.callEvent(CLOSE_INBOX);
    });
    PopupManager::getInstance().addPopup(_inboxPopup);
    hideInboxControls();
    addArrow(std::nullopt, 90, "inBoxPopup");
}

} // namespace game
