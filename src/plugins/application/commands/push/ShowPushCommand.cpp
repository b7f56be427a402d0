/*
 * Puts a chosen push on screen and follows the purchase that a promo popup can lead to. An
 * interstitial goes straight to the advert manager; for the other types the display is counted,
 * then a popup is built and added, or put in place of the current one. The purchase is asked for
 * by event, and its outcome comes back as MOBILE_CRATE_BOUGHT or NOT_ENOUGH_CREDITS. The listeners
 * for both are taken off together, at either outcome or when the popup closes.
 */
#include "plugins/application/commands/push/ShowPushCommand.h"

#include "platform/display/Display.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/managers/PushDataManager.h"
#include "plugins/application/managers/adverts/ManagerMoPub.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelPushes.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/views/popup/pushPopup/FacebookPushPopup.h"
#include "plugins/application/views/popup/pushPopup/PromoPushPopup.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

/// The layer of popups, under the context's view.
Ref<Container> popupLayer() {
    // The first child of the stage that holds the layer wins; with none, the null makes execute
    // stop before anything is counted.
    for (const Ref<Node>& root : Display::stage().children())
        if (const Ref<Container> container = as<Container>(root))
            if (const Ref<Container> layer = container->childByName<Container>("_popupContainer"))
                return layer;
    return nullptr;
}

// Must stay equal to the key that PushRules builds for its sessionViews test, or the limit would
// read another counter.
std::string viewsKey(const Push& push) {
    return push.key() + "_views";
}

} // namespace

void ShowPushCommand::execute(const Ref<Push>& push, const Ref<MobileCrateVo>& crate, bool fromTutorial) {
    if (!push)
        return;
    if (push->type == Push::MOPUB)
        return ManagerMoPub::getInstance().showInterstitial(Datas::MoPub_timeOut);
    _push = push;
    _crate = crate;
    _fromTutorial = fromTutorial;
    const Ref<Container> layer = popupLayer();
    // Checked before countDisplay, so that a push without a layer or a crate adds no view and
    // opens no window.
    if (!layer || (push->type == Push::PROMO && !crate))
        return;
    countDisplay();
    const Ref<Popup> popup = buildPopup(layer);
    if (!popup)
        return;
    PopupManager& popups = PopupManager::getInstance();
    if (popups.currentPopup())
        popups.replacePopup(popup);
    else
        popups.addPopup(popup);
    PushDataManager::getInstance().incrementeValue(viewsKey(*push));
}

void ShowPushCommand::countDisplay() {
    PushDataManager& counters = PushDataManager::getInstance();
    // Showing one push of this type counts as a view of each of them, so those with a sessionViews
    // of 1 are refused while that value stands. The one on screen reaches 2 when execute adds its
    // own view.
    if (_push->type == Push::FB)
        for (const Ref<Push>& each : inject<ModelPushes>().allPushes())
            if (each->type == Push::FB)
                counters.setValue(viewsKey(*each), 1);
    Value records = ModelPushes::storedRecords();
    if (!records.isRecord())
        records = Value::record();
    Value& record = records.member(_push->key());
    // Opens the active window only when none is running: with activeTime 3600 and the clock at
    // 1000, the record gets 4600, and later displays do not move that end.
    if (_push->activeTime != 0 && record["activeTime"].toNumber() <= 0)
        record.set("activeTime", static_cast<double>(WallClock::nowSeconds() + _push->activeTime));
    record.set("totalViews", record["totalViews"].toNumber() + 1);
    ModelPushes::storeRecords(std::move(records));
}

Ref<Popup> ShowPushCommand::buildPopup(const Ref<Container>& layer) {
    if (_push->type == Push::FB) {
        const bool tutorialOffer = _fromTutorial && _push->id == 1;
        const auto popup = make<FacebookPushPopup>(layer, make<Sprite>(), _push, tutorialOffer);
        popup->addEvent(FacebookPushPopup::CONNECT, callback(&ShowPushCommand::connect));
        return popup;
    }
    if (_push->type == Push::PROMO) {
        const auto popup = make<PromoPushPopup>(layer, make<Sprite>(), _push, _crate);
        popup->addEvent(PromoPushPopup::BUY, callback(&ShowPushCommand::buy));
        // Once the popup is closed, an answer that comes late no longer reaches this command.
        popup->onClose = callback([](ShowPushCommand& self) { self.stopWaiting(); });
        // Held weakly and locked at each use, so the handlers can tell whether the popup still
        // exists.
        _promoPopup = popup;
        return popup;
    }
    return nullptr;
}

void ShowPushCommand::connect() {
    dispatch(ConnectionEvent::MERGE_USER, false, Callback<>(), Callback<>());
}

void ShowPushCommand::buy(const Ref<MobileCrateVo>& crate) {
    // Touch is off while the purchase runs, so that a second tap does not send another.
    if (const Ref<PromoPushPopup> popup = _promoPopup.lock())
        popup->ui->setTouchable(false);
    // Both listeners are in place before the request leaves, in case the outcome is dispatched at
    // once.
    listen(PushEvent::MOBILE_CRATE_BOUGHT, &ShowPushCommand::onCrateBought);
    listen(ShopEvent::NOT_ENOUGH_CREDITS, &ShowPushCommand::onNotEnoughCredits);
    dispatch(PushEvent::BUY_MOBILE_CRATE, crate);
}

void ShowPushCommand::onNotEnoughCredits(int) {
    stopWaiting();
    // The popup stays open and answers touches again, so the player can retry.
    if (const Ref<PromoPushPopup> popup = _promoPopup.lock())
        popup->ui->setTouchable(true);
}

void ShowPushCommand::onCrateBought(bool success, const Cards&) {
    stopWaiting();
    const Ref<PromoPushPopup> popup = std::exchange(_promoPopup, {}).lock();
    if (!popup)
        return;
    popup->trackSuccess();
    popup->ui->setTouchable(true);
    popup->close();
    if (success)
        dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
}

void ShowPushCommand::stopWaiting() {
    unlisten(PushEvent::MOBILE_CRATE_BOUGHT);
    unlisten(ShopEvent::NOT_ENOUGH_CREDITS);
}

void BuyMobileCrateCommand::execute(const Ref<MobileCrateVo>& crate) {
    // Kept for onResult, which needs the crate's price type when the purchase is refused.
    _crate = crate;
    callOrFail("buyMobileCrate", callback(&BuyMobileCrateCommand::onResult), callback(&BuyMobileCrateCommand::onFailed),
               {crate->id});
}

void BuyMobileCrateCommand::onResult(const Value& result) {
    // A call that succeeds with an empty or false result is taken as a lack of credits; a call
    // that fails goes to onFailed instead.
    if (!result.truthy())
        return (void)dispatch(ShopEvent::NOT_ENOUGH_CREDITS, _crate->getPriceType());
    Cards cards;
    // An entry whose cid has no card in ModelData is left out, so the list may be shorter than the
    // result; the purchase still counts as a success.
    for (const Value& entry : result.items())
        if (const Ref<Card> card = inject<ModelData>().cards.find(entry["cid"].toInt()))
            cards.push_back(card);
    dispatch(PushEvent::MOBILE_CRATE_BOUGHT, true, cards);
}

void BuyMobileCrateCommand::onFailed() {
    // Uses the same event as a success, with false and no cards, so that the waiting popup is
    // released either way.
    dispatch(PushEvent::MOBILE_CRATE_BOUGHT, false, Cards());
}

} // namespace game
