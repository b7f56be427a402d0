// The bouncing arrow that points at the control to use, and the tutorial's inbox popup.
#include "fw/tools/loggers/Log.h"
#include "platform/display/Quad.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/popup/inboxRequest/InboxPopup.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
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
constexpr int SECOND_BOSS = 2;
constexpr double POPUP_WAIT = 0.2;

const std::map<std::string, const char*, std::less<>> HEADER_TARGETS{
    {"btnLabo", NavButtons::LABO}, {"btnMap", NavButtons::MAP}, {"btnRanking", NavButtons::MULTIPLAYER}};

Rect boundsOf(const Ref<Node>& node) {
    return node ? node->stageBounds() : Rect{};
}

} // namespace

void FTUView::addArrow(std::optional<Point>, double rotation, const std::string& target) {
    if (!_arrow) {
        if (!widgets.makeArrow) {
            Log::e("The tutorial has no arrow to point with");
            return;
        }
        _arrow = widgets.makeArrow(static_cast<int>(std::lround(rotation)));
        if (!_arrow)
            return;
    }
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
    const double a = _arrow->width();
    const double b = _arrow->height();
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (const auto button = HEADER_TARGETS.find(target); button != HEADER_TARGETS.end()) {
        const Ref<Header> bar = header();
        const Ref<BtnNavigation> navigation = bar ? bar->getBtn(button->second) : nullptr;
        if (navigation)
            placeArrowBelow(boundsOf(navigation->ui));
    } else if (target == "inBox" && _btnLetter) {
        const Rect mail = boundsOf(_btnLetter->ui);
        _arrow->setPosition(mail.x + mail.width / 2, mail.y + 1.65 * mail.height);
    } else if (target == "inBoxPopup" && _inboxPopup) {
        // The popup builds once its atlas is there.
        if (!_inboxPopup->btnAccept())
            return showArrowLater(target, POPUP_WAIT);
        hideInboxControls();
        const Rect accept = boundsOf(_inboxPopup->btnAccept()->ui);
        _arrow->setPosition(accept.x + accept.width / 2, accept.y - b / 2);
    } else if (target == "boss2") {
        if (FTUMapTarget* map = screenAs<FTUMapTarget>()) {
            const Point point = globalToLocal(map->bossPointOnStage(SECOND_BOSS));
            _arrow->setPosition(point.x - a, point.y);
        }
    } else if (target == "btnCollection") {
        const Rect tab = boundsOf(labo ? labo->ftuControl("btnCollection") : nullptr);
        _arrow->setPosition(tab.x - a / 2, tab.y + tab.height / 2);
    } else if (target == "removeDeck" && _removeDeckCard) {
        placeArrowBelow(boundsOf(_removeDeckCard));
    } else if (target == "whiteCard" && _whiteCard) {
        placeArrowBelow(boundsOf(_whiteCard));
    } else if (target == "whiteCard2") {
        showArrowLater("whiteCard", WHITE_CARD2_ARROW);
    } else if (target == "btnDuel") {
        FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>();
        const Ref<WhiskoraBtn> button = lobby ? lobby->getBtnDuel() : nullptr;
        if (button && button->ui) {
            _arrow->setScale(DUEL_ARROW_SCALE);
            const Rect duel = boundsOf(button->ui);
            _arrow->setPosition(duel.x + duel.width + _arrow->width() / 2, duel.y + 0.6 * duel.height);
        }
    } else if (target == "btnDeck") {
        _arrow->setAlpha(0);
        later(LATE_ARROW, callback([](FTUView& self) {
                  if (self._arrow)
                      self._arrow->setAlpha(1);
              }));
    } else if (target == "btnClose" && labo) {
        if (const std::optional<Rect> close = labo->popupControlBounds("btnClose"))
            _arrow->setPosition(close->x - a / 2, close->y + close->height / 2);
    } else if (target == "cardUpgrade" && _upgradeCardBtn) {
        const Rect copy = boundsOf(_upgradeCardBtn->ui);
        _arrow->setPosition(copy.x + copy.width + a / 2, copy.y + copy.height / 2);
    } else if (target == "cardUpgradeBtn" && _upgradeCardBtn) {
        placeArrowBelow(boundsOf(_upgradeCardBtn->ui));
    } else if (target == "btnUpgrade") {
        _arrow->setAlpha(0);
        showArrowLater("btnPassUpgrade", LATE_ARROW);
    } else if ((target == "btnPassUpgrade" || target == "btnValidUpgrade") && labo) {
        if (const std::optional<Rect> upgrade = labo->popupControlBounds("btnUpgrade"))
            placeArrowBelow(*upgrade);
        _arrow->setAlpha(1);
    } else if (target == "btnChallenge") {
        FTUMapTarget* map = screenAs<FTUMapTarget>();
        if (const std::optional<Rect> challenge = map ? map->bossChallengeBounds() : std::nullopt)
            _arrow->setPosition(challenge->x + challenge->width / 2, challenge->y - b / 2);
    }
}

void FTUView::showArrowLater(const std::string& target, double delay) {
    later(delay, callback([target](FTUView& self) {
              if (self._arrow)
                  self.placeArrow(target);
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
