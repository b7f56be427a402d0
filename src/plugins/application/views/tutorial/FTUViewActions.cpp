// How each step ends: the wait that `setAction` sets up, the hooks on other screens' controls, and the two buttons
// that the overlay draws for some actions.
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "plugins/application/views/tutorial/FTUView.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/WhiskoraBtn.h"
#include "utils/effects/AnimatedGlow.h"
#include "utils/text/FontsManager.h"

#include <cmath>
#include <map>

namespace game {
namespace {

// Listening: a touch anywhere ends the step. Blocking: the catcher swallows touches without ending
// anything, so only what stands above it can be used. Open: touches pass through to the screen
// below.
enum class Catcher { Listening, Blocking, Open };

constexpr double NEXT_TEXT_SIZE = 16;
// A share of the stage height, like the home button's: on a stage 1000 high, 0.95 gives the line
// at 950, and the button is placed its own height above it.
constexpr double NEXT_BOTTOM = 0.95;
constexpr double HOME_BOTTOM = 0.92;
constexpr double GLOW_MARGIN = 5;
constexpr double GLOW_PADDING = 10;

/// What the catcher does during each action; an action that is not listed lets touches through, unless the step waits
/// for the press of the mail button, which alone stays in reach.
const std::map<std::string, Catcher, std::less<>> CATCHERS{
    {"btnNext", Catcher::Listening}, {"closePopup", Catcher::Listening},    {"btnNextVisible", Catcher::Listening},
    {"autoNext", Catcher::Blocking}, {"btnRanking", Catcher::Blocking},     {"btnLabo", Catcher::Blocking},
    {"btnMap", Catcher::Blocking},   {"btnCollection", Catcher::Blocking},  {"removeDeck", Catcher::Blocking},
    {"putDeck", Catcher::Blocking},  {"cardUpgradeBtn", Catcher::Blocking}, {"cardUpgrade", Catcher::Blocking},
    {"btnLog", Catcher::Blocking},
};

// These actions wait for a press in the header. The same names are listed as blocking above, so
// the rest of the screen stays out of reach meanwhile.
const std::map<std::string, const char*, std::less<>> HEADER_HOOKS{
    {"btnRanking", NavButtons::MULTIPLAYER}, {"btnLabo", NavButtons::LABO}, {"btnMap", NavButtons::MAP}};

} // namespace

// Sets the catcher first and starts the action second, so that what the action draws is added
// after the catcher was raised. Without a catcher no action starts.
void FTUView::setAction(int, const std::string& action, const std::string&, int delay) {
    // The step's duel code has run by now: the board marks the card and the cell that the bubble must leave in sight.
    // In the laboratory, the step's copies, tab and arrow stand where they will be.
    keepBubbleClear();
    UtilsDisplayGpu::destroyGpuUI(std::exchange(_btnNext, nullptr));
    if (!_all)
        return;
    // The touch listener fires once, but a step ended by other means leaves it armed. It is
    // dropped here, and the catcher is opened, before the new action chooses its own mode.
    _all->removeEventListeners(TouchEvent::ENDED);
    _all->setTouchable(false);
    const auto catcher = CATCHERS.find(action);
    // Only the listening catcher is brought to the front. A blocking one keeps its place in the
    // display order, so the controls lifted above it still take their touches.
    if (catcher != CATCHERS.end() && catcher->second == Catcher::Listening)
        listenOnCatcher();
    else if (catcher != CATCHERS.end() || mailWaits())
        _all->setTouchable(true);

    startAction(action, delay);
}

// An action found in neither table starts nothing here. "btnNext" is one: the listener on the
// catcher is all it needs.
void FTUView::startAction(const std::string& action, int delay) {
    using Start = void (*)(FTUView&, const std::string& action, int delay);
    // "cardUpgradeBtn" and "cardUpgrade" start nothing: the lifted copy of the upgrade button ends the step.
    static const std::map<std::string, Start, std::less<>> STARTS{
        {"closePopup", [](FTUView& self, const std::string&, int) { self.closeCardPopup(); }},
        {"btnNextVisible", [](FTUView& self, const std::string&, int) { self.addVisibleNext(); }},
        {"autoNext",
         [](FTUView& self, const std::string&, int delay) {
             // The delay is in seconds, and a negative one counts as 0. The step number is
             // captured now, so a call that comes after the player has already moved on ends
             // nothing.
             self.later(std::max(delay, 0),
                        self.callback([step = self._step](FTUView& view) { view.advanceStep(step); }));
         }},
        {"popupStarter", [](FTUView& self, const std::string&, int) { self.callEvent(BUY_CARDS); }},
        {"btnContinue", [](FTUView& self, const std::string&, int) { self.addHomeButton(); }},
        {"btnCollection", [](FTUView& self, const std::string&, int) { self.hookCollectionTab(); }},
        {"removeDeck",
         [](FTUView& self, const std::string&, int) {
             // Set as soon as the step begins to wait, not when the card is touched. The same
             // holds for the flag of "putDeck".
             self._team6Done = true;
             self.waitOnCopy(self._removeDeckCard);
         }},
        {"putDeck",
         [](FTUView& self, const std::string&, int) {
             self._putDeckDone = true;
             self.waitOnCopy(self._whiteCard);
         }},
        {"btnUpgrade", [](FTUView& self, const std::string& action, int) { self.waitOnUpgrade(action); }},
        {"btnPassUpgrade", [](FTUView& self, const std::string& action, int) { self.waitOnUpgrade(action); }},
        {"btnValidUpgrade", [](FTUView& self, const std::string&, int) { self.hookValidUpgrade(); }},
        {"btnChallenge", [](FTUView& self, const std::string&, int) { self.hookChallenge(); }},
        {"btnDuel", [](FTUView& self, const std::string&, int) { self.hookDuelButton(); }},
        {"pushFb", [](FTUView& self, const std::string&, int) { self.callEvent(SHOW_PUSH); }},
    };
    // Header hooks are looked up first, so an action named in both tables would only hook its
    // button.
    if (const auto hook = HEADER_HOOKS.find(action); hook != HEADER_HOOKS.end())
        hookHeaderButton(hook->second);
    else if (const auto start = STARTS.find(action); start != STARTS.end())
        start->second(*this, action, delay);
}

void FTUView::closeCardPopup() {
    // This only clears the popup away. The step itself ends with a touch on the catcher, which is
    // already listening.
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (labo && labo->popupCard())
        labo->closePopup();
}

void FTUView::hookCollectionTab() {
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>()) {
        // The step is checked before the call because _onSelectCollection ends whichever step is
        // being played. A tab press left over from an earlier step therefore neither opens the
        // collection nor advances.
        labo->hookCollection(callback([step = _step](FTUView& self) {
            if (self._step == step)
                self._onSelectCollection();
        }));
        _collectionHooked = true;
    }
}

/// "btnUpgrade" goes on at once when the card cannot be upgraded now, "btnPassUpgrade" when no upgrade runs to pass.
void FTUView::waitOnUpgrade(const std::string& action) {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    // With no card, running and full are both false, and either action still goes on at once:
    // "btnUpgrade" through !card, "btnPassUpgrade" through !running.
    const Ref<Card> card = labo ? labo->popupCard() : nullptr;
    const bool running = card && card->upgradeTime != 0;
    const bool full = card && card->upgrade() >= card->levelCount();
    // For example, a card at upgrade 3 of 3 levels with no upgrade running is full, so both
    // actions advance. While upgradeTime is not 0, "btnUpgrade" advances and "btnPassUpgrade"
    // listens.
    if (action == "btnUpgrade" ? (!card || running || full) : !running)
        advance();
    else
        callEvent(LISTEN_UPGRADE);
}

void FTUView::hookValidUpgrade() {
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>()) {
        // Cleared for each new hook; otherwise the press of an earlier lesson step would make
        // onValidUpgrade ignore this one.
        _validUpgradeDone = false;
        labo->hookPopupUpgrade(callback(&FTUView::onValidUpgrade, _step));
    }
}

void FTUView::holdTouches() {
    if (!_all)
        return;
    // The listener must go before the catcher is raised, or the touch it swallows would end the
    // step.
    _all->removeEventListeners(TouchEvent::ENDED);
    _all->setTouchable(true);
    onTop(_all);
}

void FTUView::listenOnCatcher() {
    _all->setTouchable(true);
    onTop(_all);
    // The callback carries the number of the step that armed it, as the other hooks do, so
    // advanceStep can tell a late touch from a current one.
    _all->addEventListenerOnce(TouchEvent::ENDED, callback(&FTUView::onCatcherTouch, _step));
}

void FTUView::onCatcherTouch(int step) {
    advanceStep(step);
}

// The catcher listens during this action too, so a touch beside the button also ends the step.
// Both carry the same step number, and it ends once.
void FTUView::addVisibleNext() {
    // The text is drawn at the display's scale: with a coefficient of 2, size 16 becomes 32. The
    // texture is kept in a member beside the button that shows it.
    const auto label = makeText(GetTrad::getString("INTERFACE_INSTRUCTION_TOUCH", "ftu"),
                                {.size = static_cast<int>(NEXT_TEXT_SIZE * DisplayScale::coef), .bold = true});
    _textureNext = label->texture();
    const Ref<Sprite> container = addSprite(this);
    _btnNext =
        make<BtnWhiskora>(container, _textureNext, callback([step = _step](FTUView& self) { self.advanceStep(step); }));
    _btnNext->ui->setPosition(std::floor(stageWidth() / 2), NEXT_BOTTOM * stageHeight() - _btnNext->height());
}

void FTUView::addHomeButton() {
    // The button and its glow are built once; a second call would otherwise stack another pair
    // over them.
    if (_btnHome)
        return;
    _glowContainer = addSprite(this);
    _animatedGlow = make<AnimatedGlow>(_glowContainer);
    const Ref<Sprite> container = addSprite(this);
    _btnHome = make<BtnNavigation>(container, "iconHome");
    _btnHome->addEvent(BtnNavigation::SELECT, callback([step = _step](FTUView& self, BtnNavigation& button) {
                           // The listener is removed before the step ends, so a second press finds
                           // nothing to call.
                           button.removeEvent(BtnNavigation::SELECT);
                           self.advanceStep(step);
                       }));
    _btnHome->move(navigationAlign().btnHomeX, HOME_BOTTOM * stageHeight() - _btnHome->height());
    // The glow starts 5 beyond the button's left and top, and the padding of 10 is twice that
    // margin. For a button 80 wide, the horizontal offset is -45.
    _animatedGlow->add(_btnHome->ui, {-_btnHome->width() / 2 - GLOW_MARGIN, -GLOW_MARGIN},
                       {GLOW_PADDING, GLOW_PADDING});
    _animatedGlow->start();
}

/// The header's own navigation does not run: the next step's screen change takes the player on.
void FTUView::hookHeaderButton(const std::string& button) {
    const Ref<Header> bar = header();
    const Ref<BtnNavigation> navigation = bar ? bar->getBtn(button) : nullptr;
    // Without a header, or without that button in it, nothing is hooked and no name is recorded.
    if (!navigation)
        return;
    navigation->addEvent(BtnNavigation::SELECT, callback(&FTUView::onHookedHeaderButton, _step));
    // Each name is recorded once, even if several steps hook the same button.
    if (std::ranges::find(_hookedButtons, button) == _hookedButtons.end())
        _hookedButtons.push_back(button);
}

/// Further presses do nothing until the button is put back.
void FTUView::onHookedHeaderButton(int step, BtnNavigation& button) {
    // An empty handler is set instead of removing the hook, so the button keeps a listener that
    // does nothing.
    button.addEvent(BtnNavigation::SELECT, Callback<BtnNavigation&>([](BtnNavigation&) {}));
    advanceStep(step);
}

void FTUView::_onSelectCollection() {
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>()) {
        // The hook is taken off before the collection opens, and the step ends last, with the
        // collection already asked for. On another screen only the flag is cleared and the step
        // ends.
        labo->unhookCollection();
        labo->openCollection();
    }
    _collectionHooked = false;
    advance();
}

void FTUView::hookChallenge() {
    FTUMapTarget* map = screenAs<FTUMapTarget>();
    // The flag is true only if the current screen is the map and it accepted the hook.
    _challengeHooked = map && map->hookBossChallenge(callback(&FTUView::onChallenge, _step));
}

/// The challenge is the boss's own, whichever step hooked it.
void FTUView::onChallenge(int step) {
    FTUMapTarget* map = screenAs<FTUMapTarget>();
    _challengeHooked = false;
    if (map) {
        // The hook is released before the duel starts, and the step ends after both. An outdated
        // step number stops only the advance, not the duel.
        map->unhookBossChallenge();
        map->startBossDuel();
    }
    advanceStep(step);
}

void FTUView::hookDuelButton() {
    FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>();
    const Ref<WhiskoraBtn> button = lobby ? lobby->getBtnDuel() : nullptr;
    if (!button)
        return;
    button->onTouch = callback(&FTUView::onDuelPressed, _step);
    _duelHooked = true;
}

void FTUView::onDuelPressed(int step) {
    FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>();
    // The step ends before the lobby starts to play. An outdated number ends nothing, but the duel
    // still starts.
    advanceStep(step);
    if (!lobby)
        return;
    // The hook is for one press: the handler is cleared, and play() is then called directly.
    if (const Ref<WhiskoraBtn> button = lobby->getBtnDuel())
        button->onTouch = nullptr;
    lobby->play();
}

/// Without the copy the step ends at once.
void FTUView::waitOnCopy(const Ref<UICard>& copy) {
    if (!copy)
        return advance();
    // Held weakly, so waiting for a touch does not keep alive a copy that the overlay has dropped.
    _waitedCopy = copy;
    copy->addEventListenerOnce(TouchEvent::ENDED, callback(&FTUView::onCopyTouched, _step));
}

void FTUView::onCopyTouched(int step) {
    const Ref<UICard> copy = _waitedCopy.lock();
    if (step != _step)
        return;
    // The deck changes before the step ends, while the touched copy is still at hand to name its
    // card. For an outdated step the deck is left alone.
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>(); labo && copy)
        labo->setDeckHandler(copy->card());
    advanceStep(step);
}

void FTUView::onValidUpgrade(int step) {
    // The exchange returns the old value: the first press gets false and goes on, a second gets
    // true and stops here until hookValidUpgrade clears the flag.
    if (std::exchange(_validUpgradeDone, true))
        return;
    advanceStep(step);
}

} // namespace game
