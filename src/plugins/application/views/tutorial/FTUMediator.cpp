/*
 * Drives the tutorial as a loop of messages: the overlay asks for a step, PLAY_TUTORIAL brings it,
 * and onPlayTutorial() either skips it or carries it through a screen change to showStep().
 * advance() closes the loop by moving the script on and asking again. Screens become ready in
 * their own time, so the step waits in _step and the handlers that resume it first check that the
 * overlay still lives. The nickname, starter cards, inbox, social push and card upgrade are side
 * trips that begin with an overlay event and wait for an answer from elsewhere.
 */
#include "plugins/application/views/tutorial/FTUMediator.h"

#include "adjustio/AdjustIO.h"
#include "adjustio/AdjustIOEventCode.h"
#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/UtilsString.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/vo/FTUStep.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "utils/Toolkit.h"

#include <cmath>
#include <map>

namespace game {
namespace {

constexpr int BOSS_AFTER_NICKNAME = 2;
constexpr int MAP_AFTER_NICKNAME = 1;
constexpr int STARTER_BOOSTER = 0;
constexpr int SECOND_CURRENCY_NEEDED = 5;
constexpr const char* LAUNCH_CODE = "game1_launchGame";
/// Deals the first guided duel, from the map.
constexpr const char* MAP_DUEL_CODE = "game1_initCard";
/// The one tracking label that the attribution service hears of: the way into the second zone.
constexpr const char* SECOND_ZONE_TRACK = "14_startFTU3";

/// Code blocks that set a duel up or move in it, and those that carry it on or end it.
constexpr std::string_view INIT_CODES[] = {"game1_initCard", "game2_initCard", "game1_startGame", "game1_play",
                                           "game1_finish"};
constexpr std::string_view NEXT_CODES[] = {"game2_next", "end_game", "endGame2", "endGame3", "end_game_only"};

bool among(std::string_view value, std::span<const std::string_view> values) {
    return std::ranges::find(values, value) != values.end();
}

} // namespace

void FTUMediator::onRegister() {
    FTUView& overlay = view();
    overlay.addEvent(FTUView::DISPLAY_TUTORIAL, callback(&FTUMediator::onDisplayTutorial));
    overlay.addEvent(FTUView::NEXT_TUTORIAL, callback(&FTUMediator::advance));
    overlay.addEvent(FTUView::SCREEN_SHOWN, callback(&FTUMediator::onScreenShown));
    overlay.addEvent(FTUView::CHANGE_PSEUDO, callback(&FTUMediator::onNickname));
    overlay.addEvent(FTUView::BUY_CARDS, callback(&FTUMediator::buyStarter));
    overlay.addEvent(FTUView::SHOW_PLAY,
                     callback([](FTUMediator& self) { self.dispatch(TutorialEvent::SHOW_PLAY_BTN); }));
    overlay.addEvent(FTUView::HIDE_PLAY,
                     callback([](FTUMediator& self) { self.dispatch(TutorialEvent::HIDE_PLAY_BTN); }));
    overlay.addEvent(FTUView::ASK_INBOX, callback(&FTUMediator::askInbox));
    overlay.addEvent(FTUView::CLOSE_INBOX,
                     callback([](FTUMediator& self) { self.dispatch(EventApplication::ACTIVE_HEADER); }));
    overlay.addEvent(FTUView::ACTIVE_BTN, callback([](FTUMediator& self, const std::string& button) {
                         self.dispatch(EventApplication::ACTIVE_BTN_NAV, button);
                     }));
    overlay.addEvent(FTUView::SHOW_PUSH, callback(&FTUMediator::showSocialPush));
    overlay.addEvent(FTUView::SHARE, callback([](FTUMediator& self, const WhiskoraShareVO& share) {
                         self.dispatch(FacebookEvent::SHARE, share, Callback<Value>(), true);
                     }));
    overlay.addEvent(FTUView::LISTEN_UPGRADE, callback(&FTUMediator::listenUpgrade));
    overlay.addEvent(FTUView::DESTROY, callback(&FTUMediator::onOverlayDestroyed));
    // Called last, so that whatever the overlay raises from here on finds its listener.
    overlay.initialize();
}

void FTUMediator::onRemove() {
    unlistenAll();
    view().destroy();
}

void FTUMediator::onDisplayTutorial(int value) {
    // Listened for before the request goes out, as the answer may come during the dispatch itself.
    listen(TutorialEvent::PLAY_TUTORIAL, &FTUMediator::onPlayTutorial);
    dispatch(TutorialEvent::DISPLAY_TUTORIAL, value, view().push());
}

void FTUMediator::advance() {
    // The script must move on before the display request, or the same step would be asked for
    // again. Skipped steps pass through here too, so a run of unmet conditions may nest
    // onPlayTutorial() and advance() several deep.
    dispatch(TutorialEvent::NEXT_TUTORIAL);
    dispatch(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
}

void FTUMediator::onPlayTutorial(const Ref<FTUStep>& step, const Ref<MyUserVo>& user) {
    // Without a step nothing is touched, and the previous one stays current.
    if (!step)
        return;
    view().beginStep();
    _step = step;
    // The defaults return with every step, so one that comes without a user is not worded for the
    // last user's gender. _user itself is kept, and the credit conditions go on reading it.
    _gender = "male";
    _anonymous = true;
    if (user) {
        _user = user;
        _gender = user->gender.empty() ? "male" : user->gender;
        _anonymous = user->anonymous;
    }
    // Tested before the tracking, the lifted controls and the screen change, so a skipped step
    // does none of these.
    if (isSkipped(*step))
        return advance();
    if (step->track == SECOND_ZONE_TRACK && !fw::SystemProperties::isDesktopDevice())
        adjustio::AdjustIO::getInstance().trackEvent(adjustio::AdjustIOEventCode::MAP2_AIO_EVENT_CODE,
                                                     Value::record({{"origin", "brizmot"}}));
    if (step->insight() != -1)
        TrackerManager::getInstance().trackInsightsEID(step->insight());
    // Done before the screen may change, while the screen that the controls came from can still be
    // the current one.
    if (step->downElements)
        view().removeTopElement(*step->downElements);
    goToScreen(step);
}

// True when the condition does not hold, so the branches return the opposite of what their word
// asks: "logged" skips an anonymous player, "notOptiTeam" skips one whose first five grid cards
// are all in the team. An empty or unknown word plays the step.
bool FTUMediator::isSkipped(const FTUStep& step) const {
    const FTUView& overlay = view();
    const std::string& cond = step.cond();
    if (cond == "logged")
        return _anonymous;
    if (cond == "unknown")
        return !_anonymous;
    // isTeam() counts grid places from 0, so this asks about the fourth card. Off the laboratory
    // it answers false, and the step is skipped.
    if (cond == "3team")
        return !overlay.isTeam(3);
    if (cond == "notOptiTeam")
        return overlay.isOptiTeam();
    if (cond == "6teamdone")
        return !overlay.team6Done();
    if (cond == "6teamNotdone")
        return overlay.team6Done();
    // is1team() holds when the laboratory is up and the card at grid index 1 is missing or not in
    // the team.
    if (cond == "putDeck")
        return !overlay.is1team();
    if (cond == "putDeckDone")
        return !overlay.putDeckDone();
    if (cond == "enoughCredits") {
        const Ref<Card> card = overlay.laboPopupCard();
        const int level = card ? card->upgrade() : 0;
        // The card's upgrade level indexes its price list: with prices 10 and 25 and level 1 the
        // price is 25, so 20 credits skip the step. No open card, or a level outside the list,
        // gives a price of 0; a missing user skips the step whatever the price.
        const int price = card && level >= 0 && level < static_cast<int>(card->prices.size()) ? card->prices[level] : 0;
        return !_user || _user->credit_1 < price;
    }
    if (cond == "enoughCredits2")
        return !_user || _user->credit_2 < SECOND_CURRENCY_NEEDED;
    return false;
}

void FTUMediator::goToScreen(const Ref<FTUStep>& step) {
    // Set before any change is asked for, so that an announcement made during the dispatch is
    // caught. Where no change is needed, onViewReady() is called directly and removes it again.
    listen(EventApplication::VIEW_READY, &FTUMediator::onViewReady);
    if (step->screen.empty())
        return onViewReady();
    if (step->screen == Screens::GAME && step->codeType == LAUNCH_CODE) {
        // Kept apart from _step, which may have been replaced by the time the view has changed.
        // onViewChanged() ends this step rather than a player's action, so the action is emptied,
        // on the shared step object itself.
        _launchStep = step;
        listen(EventApplication::VIEW_CHANGED, &FTUMediator::onViewChanged);
        step->action.clear();
    }
    const Ref<StNavigationView> current = view().currentScreen();
    if (current && current->name() == step->screen)
        return onViewReady();
    // Between two screens, when a lesson starts from the next one's own announcement that it is ready: asking for
    // that screen again would be ignored, and it would never be ready again. The step waits to see what comes.
    if (!current) {
        // onScreenShown() picks the step up from here once the overlay learns its screen; a
        // VIEW_READY that comes first clears the flag instead.
        _betweenScreens = true;
        return;
    }
    changeScreenFor(*step);
}

void FTUMediator::changeScreenFor(const FTUStep& step) {
    dispatch(EventApplication::CHANGE_VIEW, step.screen, std::string("FTU"));
    // The boss dialogue is not waited for: its step is shown as soon as the change has been
    // dispatched.
    if (step.screen == Screens::BOSS_DIALOG)
        onViewReady();
}

void FTUMediator::onScreenShown() {
    // The overlay raises this whenever its screen is set, so only a step left between two screens
    // may react. The exchange clears the flag before the other tests, so one wait is answered
    // once.
    if (!std::exchange(_betweenScreens, false) || !_step || view().getDestroyed())
        return;
    const Ref<FTUStep> step = _step;
    const Ref<StNavigationView> current = view().currentScreen();
    if (current && current->name() == step->screen)
        return onViewReady();
    changeScreenFor(*step);
}

/// One wait at a time: a step replaced before its screen is ready is never shown.
void FTUMediator::onViewReady() {
    unlisten(EventApplication::VIEW_READY);
    _betweenScreens = false;
    if (view().getDestroyed() || !_step)
        return;
    // This copy keeps the step alive: its code may call advance(), which can put another step in
    // _step while showStep() still reads this one.
    const Ref<FTUStep> step = _step;
    showStep(*step);
}

void FTUMediator::showStep(const FTUStep& step) {
    // Held so that the overlay can still be asked whether it was destroyed after the step's code
    // has run.
    const Ref<FTUView> overlay = refOf(&view());
    dispatch(step.blackScreen ? EventApplication::SHOW_MASK : EventApplication::HIDE_MASK);
    if (step.perso != -1)
        overlay->addPerso(step.perso, step.posPerso, step.animPerso, step.persoDir);
    else
        overlay->clearPersoFTU(step.persoDir);
    showBubble(step);
    // Comes after the bubble, because the layout beside the card popup is worked out from the
    // bubble's size and whether it is showing.
    overlay->makeRoomForPopup();
    if (step.topElements)
        overlay->addTopElement(*step.topElements);
    // The script's angle is 90 ahead of the overlay's, so 90 is passed as 0. The first lifted
    // element goes along as the arrow's target name, or an empty name when nothing is lifted.
    if (step.arrow)
        overlay->addArrow(step.arrowCoord, step.arrowRot - 90,
                          step.topElements && !step.topElements->empty() ? step.topElements->front() : "");
    else
        overlay->removeArrow();
    // addAnim() ignores a request while an earlier animation is still held; a step that names none
    // clears it.
    if (!step.swf.empty()) {
        overlay->addAnim(step.delaySwf, step.swf, step.swfCoord, step.swfParams);
        if (step.swf == "GiveCurrency")
            dispatch(WhiskoraUserEvent::USER_UPDATED, nullptr, -1, -1);
    } else {
        overlay->clearAnimFTU();
    }
    // The code may bring the overlay down. In that case no action is set and no save point is
    // recorded.
    runCode(step);
    if (overlay->getDestroyed())
        return;
    // A message key FOO gives the answer key FOO_ANSWER; an empty key or "nothing" gives none. The
    // delay loses its fraction, so 1.9 becomes 1.
    const bool hasMessage = !step.bubbleMsg.empty() && step.bubbleMsg != "nothing";
    overlay->setAction(step.id(), step.action, hasMessage ? step.bubbleMsg + "_ANSWER" : "",
                       static_cast<int>(std::trunc(step.actionDelay)));
    // Until the board is there, a touch on the map could send the player elsewhere, and the lesson would wait for the
    // board for ever. The later lessons deal their duels on the boss's scene, whose lines must still take taps.
    if (step.codeType == MAP_DUEL_CODE)
        overlay->holdTouches();
    // Undoes the SHOW_MASK that a step with blackScreen sent above.
    if (step.action == "popupStarter")
        dispatch(EventApplication::HIDE_MASK);
    // Last, since it may dispatch HIDE_FTU, which should find the step fully set up.
    saveAndClose(step);
}

void FTUMediator::showBubble(const FTUStep& step) {
    FTUView& overlay = view();
    // An empty key takes a shown bubble away, whereas "nothing", or a step without a host, leaves
    // the bubble as it stands.
    if (step.bubbleMsg.empty()) {
        if (overlay.bubble() && overlay.bubble()->status() == "shown")
            overlay.clearBubbleFTU();
        return;
    }
    if (step.bubbleMsg == "nothing" || step.perso == -1)
        return;
    // The bubble leaves together with its speaker.
    if (step.animPerso == FTUStep::OUT_ANIM)
        return overlay.clearBubbleFTU();
    const std::string text = UtilsString::replaceStr(GetTrad::getString(step.bubbleMsg, "ftu"), _gender != "female");
    overlay.addBubble(text, step.bubblePos, step.bubbleCoord, step.action == "btnNext");
}

// A launch step's code type is in neither list, as onViewChanged() sends its code once the game
// view has come. Any type not named here does nothing.
void FTUMediator::runCode(const FTUStep& step) {
    if (among(step.codeType, INIT_CODES))
        dispatch(TutorialEvent::INIT_FTU_GAME, step.code);
    else if (among(step.codeType, NEXT_CODES))
        dispatch(TutorialEvent::NEXT_FTU_GAME, step.code);
    else if (step.codeType == "share")
        advance();
    else if (step.codeType == "goCollection")
        view()._onSelectCollection();
}

// HIDE_FTU goes out at most once. With both a save point and an endPush, the first block sends it
// and the second only reports the push. With a save point alone, a "logged" step asks for the
// map's push instead and leaves the overlay up.
void FTUMediator::saveAndClose(const FTUStep& step) {
    if (!step.saveEndPush.empty())
        dispatch(EventApplication::END_PUSH_INFOS, step.saveEndPush);
    if (!step.savePoint.empty()) {
        dispatch(TutorialEvent::SAVE_POINT, step.savePoint, false);
        if (step.endPush.empty() && step.cond() == "logged")
            dispatch(EventApplication::GET_PUSH_INFOS, std::string(Screens::MAP));
        else
            dispatch(WhiskoraUserEvent::HIDE_FTU);
    }
    if (!step.endPush.empty()) {
        dispatch(EventApplication::END_PUSH_INFOS, step.endPush);
        if (step.savePoint.empty())
            dispatch(WhiskoraUserEvent::HIDE_FTU);
    }
}

// Sends the code that goToScreen() set aside, then moves on, since the launch step has no action
// left to end it.
void FTUMediator::onViewChanged() {
    if (_launchStep)
        dispatch(TutorialEvent::INIT_FTU_GAME, _launchStep->code);
    advance();
}

void FTUMediator::onNickname(const std::string& nickname) {
    // Drops repeated requests while one is under way. Only a refusal lifts the flag; after an
    // acceptance it stays set.
    if (_nicknamePending)
        return;
    _nicknamePending = true;
    PublicChannel::getInstance().callEvent(PublicChannel::SHOW_LOADING);
    dispatch(EventApplication::CLEAN_VIEW);
    dispatch(ConnectionEvent::CHANGE_PSEUDO, nickname, callback(&FTUMediator::onNicknameAccepted),
             callback(&FTUMediator::onNicknameRefused));
}

void FTUMediator::onNicknameAccepted() {
    view().nicknameAnswered(true);
    // The user is connected from this call's callback, so the new boss is set by then.
    dispatch(MapEvent::SET_CURRENT_BOSS, BOSS_AFTER_NICKNAME, MAP_AFTER_NICKNAME, callback(&FTUMediator::onBossSet));
}

/// The step does not go on; the player may try another nickname.
void FTUMediator::onNicknameRefused() {
    _nicknamePending = false;
    PublicChannel::getInstance().callEvent(PublicChannel::HIDE_LOADING);
    view().nicknameAnswered(false);
}

void FTUMediator::onBossSet() {
    // The map of a device account waits for the record before it asks for the tutorial again.
    dispatch(ConnectionEvent::CONNECT_USER, true);
}

void FTUMediator::buyStarter() {
    listen(ShopEvent::CARDS_BUY, &FTUMediator::onStarterBought);
    // Without a shop to ask, the step goes on rather than wait for ever.
    if (!dispatch(ShopEvent::BUY_CARDS, STARTER_BOOSTER, PurchaseKind::Booster))
        onStarterBought(std::nullopt);
}

void FTUMediator::onStarterBought(const std::optional<Cards>& cards) {
    // Later purchases must not open the starter booster again.
    unlisten(ShopEvent::CARDS_BUY);
    view().showStarterBooster(cards.value_or(Cards{}));
}

void FTUMediator::askInbox() {
    dispatch(EventApplication::HIDE_MASK);
    PublicChannel::getInstance().callEvent(PublicChannel::SHOW_LOADING);
    listenOnce(WhiskoraUserEvent::SEND_INBOX, &FTUMediator::onInbox);
    dispatch(WhiskoraUserEvent::GET_INBOX, true);
}

void FTUMediator::onInbox(const InBoxRequests& requests) {
    // The header stays inactive until the overlay's CLOSE_INBOX sends ACTIVE_HEADER.
    dispatch(EventApplication::DESACTIVE_HEADER);
    PublicChannel::getInstance().callEvent(PublicChannel::HIDE_LOADING);
    view().updatePopupInbox(requests);
}

void FTUMediator::showSocialPush() {
    if (Config::accountType() == ModelParameters::ACCOUNT_FACEBOOK)
        return;
    listenOnce(PushEvent::SEND_PUSH, &FTUMediator::onSocialPush);
    dispatch(PushEvent::GET_SPECIFIC_PUSH, std::string("fb"), 1);
}

void FTUMediator::onSocialPush(const Ref<Push>& push, const Ref<MobileCrateVo>& crate) {
    dispatch(PushEvent::SHOW_PUSH, push, crate, true);
}

// The upgrade is followed in two stages: this one hears the player ask for it, and
// onUpgradeAsked() then waits for it to be done.
void FTUMediator::listenUpgrade() {
    listenOnce(CardEvent::UPGRADE_CARD, &FTUMediator::onUpgradeAsked);
}

void FTUMediator::onUpgradeAsked() {
    // With the popup's controls disabled and the mask up, the player cannot ask again before
    // CARD_UPGRADED arrives and ends the step.
    view().disableLaboPopup();
    dispatch(EventApplication::SHOW_MASK);
    listenOnce(CardEvent::CARD_UPGRADED, &FTUMediator::advance);
}

// Without this, a late announcement could still play or advance a step on an overlay that is gone.
// onDisplayTutorial() listens for PLAY_TUTORIAL anew when a display is next asked for.
void FTUMediator::onOverlayDestroyed() {
    unlisten(TutorialEvent::PLAY_TUTORIAL);
    unlisten(EventApplication::VIEW_READY);
    unlisten(EventApplication::VIEW_CHANGED);
    unlisten(CardEvent::UPGRADE_CARD);
    unlisten(CardEvent::CARD_UPGRADED);
}

} // namespace game
