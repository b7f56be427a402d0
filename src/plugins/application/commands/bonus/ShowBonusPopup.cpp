/*
 * Asks for the bonuses through an event, shows them in a shop popup and calls the stored
 * continuation when the popup closes. While it is open, purchases leave as events and new stocks
 * come back through BONUS_UPDATED.
 */
#include "plugins/application/commands/bonus/ShowBonusPopup.h"

#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/views/popup/bonus/ShopBonusPopup.h"
#include "utils/popup/PopupManager.h"

namespace game {

void ShowBonusPopup::execute(const Ref<Container>& container, const Callback<>& next) {
    _container = container;
    _next = next;
    // Must come before the dispatch: GetBonusesCommand sends its answer only if somebody is
    // already listening.
    listenOnce(BonusEvent::SEND_BONUSES, &ShowBonusPopup::onBonuses);
    dispatch(BonusEvent::GET_BONUSES);
}

void ShowBonusPopup::onBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player) {
    // Without an offer the continuation runs at once, so the duel is not held up. With a bonus
    // level of 5, boss 4 skips the popup and boss 5 shows it.
    if (!_container || !player || player->currentBoss < Config::bonusLevel()) {
        if (_next)
            _next();
        return;
    }
    _popup = make<ShopBonusPopup>(_container, nullptr, bonuses, player->currentBoss);
    _popup->addEvent(ShopBonusPopup::BUY_BONUS, callback(&ShowBonusPopup::buy));
    _popup->addEvent(ShopBonusPopup::HELP_BONUS, callback(&ShowBonusPopup::help));
    _popup->onClose = callback(&ShowBonusPopup::onClosed);
    listen(BonusEvent::BONUS_UPDATED, &ShowBonusPopup::onUpdated);
    PopupManager::getInstance().addPopup(_popup);
}

void ShowBonusPopup::onUpdated(const Bonuses& bonuses) {
    if (_popup)
        _popup->updateBonuses(bonuses);
}

void ShowBonusPopup::buy(const Ref<BonusVo>& bonus) {
    dispatch(BonusEvent::BUY_BONUS, bonus, 1);
}

void ShowBonusPopup::help(const Ref<BonusVo>& bonus) {
    PopupManager::getInstance().addPopup(make<DiscoverBonusPopup>(_container, nullptr, bonus->name(), false));
}

void ShowBonusPopup::onClosed() {
    // Listening ends before the continuation runs, so later stock changes no longer reach this
    // command.
    unlistenAll();
    _popup = nullptr;
    if (_next)
        _next();
}

} // namespace game
