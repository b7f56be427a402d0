// The controls that a step lifts above the darkened screen, what the overlay shows in their place, and putting them
// back where they were.
#include "fw/tools/loggers/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Touch.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/Header.h"
#include "plugins/application/views/screen/ui/boss/Zuvo.h"
#include "plugins/application/views/screen/ui/card/UICard.h"
#include "plugins/application/views/screen/ui/tutorial/UIAnimArrow.h"
#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"
#include "plugins/application/views/screen/ui/tutorial/UIChangePseudo.h"
#include "plugins/application/views/screen/ui/tutorial/UIFtuEffect.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "plugins/application/views/tutorial/FTUView.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnBuilder.h"
#include "utils/buttons/BtnNavigation.h"
#include "utils/buttons/BtnWhiskora.h"
#include "utils/buttons/StButton.h"
#include "utils/buttons/WhiskoraBtn.h"
#include "utils/effects/AnimatedGlow.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/GraphicsUtils.h"

#include <cmath>

namespace game {
namespace {

// Id by which showCardElement finds its card on the board; without such a card there it shows
// nothing.
constexpr int ELEMENT_CARD = 141;
constexpr double SLIDE_SECONDS = 0.4;
constexpr double COLLECTIONS_DELAY = 1;
constexpr double WHITE_CARD2_DELAY = 0.3;
constexpr double RULES_PULSE = 1.05;
constexpr double BADGE_PULSE = 1.1;
constexpr double CARD_GROWN = 1.5;
constexpr double BADGE_RADIUS = 17;
constexpr double BADGE_PICTURE_WIDTH = 30;
// Fractions of the stage, not pixels: on a 1000 by 600 stage the area runs from x 396 to 596 and
// from y 300 to 540.
constexpr double BOSS2_LEFT = 0.396;
constexpr double BOSS2_TOP = 0.5;
constexpr double BOSS2_WIDTH = 0.2;
constexpr double BOSS2_HEIGHT = 0.4;
constexpr int SECOND_BOSS = 2;
constexpr double PLAY_TEXT_SIZE = 22;
constexpr double PLAY_TEXT_WIDTH = 100;
constexpr double PLAY_BOTTOM = 5;
constexpr int MAIL_COUNT_SIZE = 14;

// Indexed by a card's element after clamping to 0..3. Entry 0 is a placeholder that
// showCardElement skips, so the order must follow the element numbers.
constexpr const char* ELEMENT_PICTURES[] = {"", "virusElement", "mecanicElement", "radioactiveElement"};

// The shift between a control's place inside the screen and its place on the overlay. liftFromLabo
// adds it and putBackIntoLabo takes it off, so both have to go through here. Without a screen it
// is zero.
Point laboOffset(const Ref<StNavigationView>& screen) {
    return screen ? screen->position() : Point{};
}

} // namespace

// Names are handled in list order, so of two controls brought to the top the later one ends above
// the earlier.
void FTUView::addTopElement(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        lift(name);
}

void FTUView::removeTopElement(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        putBack(name);
}

void FTUView::lift(const std::string& name) {
    if (name == "btnDuel") {
        liftDuelButton();
    } else if (name == "btnPlay" || name == "btnPlayGo") {
        // Sent even when the overlay's button is already up; only the building is guarded.
        // onPlayPressed sends the matching SHOW_PLAY.
        callEvent(HIDE_PLAY);
        if (!_btnPlay)
            showPlayButton(name == "btnPlay" ? "BtnBackground" : "BtnPlay");
    } else if (name == "rappel") {
        showRules();
    } else if (name == "cardElement") {
        showCardElement();
    } else if (name == "btnLog") {
        showNicknameForm();
    } else if (name == "deck") {
        // Each lifted control lands above what was there, so the character and the bubble have to
        // be raised again afterwards.
        liftFromLabo("btnDeck", false);
        liftFromLabo("uiDeckCards", false);
        characterAndBubbleOnTop();
    } else if (name == "btnCollection") {
        liftFromLabo("btnCollection", false);
    } else if (name == "collection") {
        liftFromLabo("uiUserCards", true);
        characterAndBubbleOnTop();
    } else if (name == "collections") {
        // The screen is looked up when the delay ends, not now, so if the labo is no longer
        // current by then liftFromLabo does nothing. `_all` is raised last and so lies over the
        // cards, the character and the bubble.
        later(COLLECTIONS_DELAY, callback([](FTUView& self) {
                  self.liftFromLabo("uiUserCards", false);
                  self.characterAndBubbleOnTop();
                  self.onTop(self._all);
              }));
    } else if (name == "inBox") {
        showMailButton();
    } else if (name == "boss2") {
        addBoss2Area();
    } else if (name == "btnRanking") {
        callEvent(ACTIVE_BTN, std::string(NavButtons::MULTIPLAYER));
        liftHeaderButton(NavButtons::MULTIPLAYER);
    } else if (name == "btnMap") {
        callEvent(ACTIVE_BTN, std::string(NavButtons::MAP));
        liftHeaderButton(NavButtons::MAP);
    } else if (name == "btnLabo") {
        // Two header buttons are activated here, but only the labo's is lifted.
        liftHeaderButton(NavButtons::LABO);
        callEvent(ACTIVE_BTN, std::string(NavButtons::LABO));
        callEvent(ACTIVE_BTN, std::string(NavButtons::SHOP));
    } else if (name == "board") {
        if (FTUGameTarget* board = screenAs<FTUGameTarget>())
            board->showMaskFTUDegrad();
    } else if (FTULaboTarget* labo = screenAs<FTULaboTarget>()) {
        // The names from here on are tried only while the labo is the current screen.
        if (name == "greenCard") {
            addCardCopy(_greenCard, labo->getGreenCard());
        } else if (name == "whiteCard") {
            addCardCopy(_whiteCard, labo->getWhiteCard());
        } else if (name == "whiteCard2") {
            // The card is fetched now and the callback holds its own reference through the delay.
            // It goes into the same slot as "whiteCard", so it replaces a copy already there, and
            // putBack removes it under the name "whiteCard".
            const Ref<UICard> copy = labo->getUICard(1, "White");
            later(WHITE_CARD2_DELAY, callback([copy](FTUView& self) { self.addCardCopy(self._whiteCard, copy); }));
        } else if (name == "removeDeck") {
            // Tried from the highest index down, stopping at the first that isTeam accepts: if 3
            // and 2 both pass, only card 3 is copied.
            for (const int index : {4, 3, 2})
                if (isTeam(index)) {
                    addCardCopy(_removeDeckCard, labo->getGreenCard(index));
                    break;
                }
        } else if (name == "btnDeck") {
            labo->popupActiveOnly("btnDeck");
        } else if (name == "btnClose") {
            labo->popupActiveOnly("btnClose");
        } else if (name == "btnUpgrade" || name == "btnPassUpgrade" || name == "btnValidUpgrade") {
            // Three step names share one popup control.
            labo->popupActiveOnly("btnUpgrade");
        } else if (name == "cardUpgradeBtn") {
            liftUpgradeButton();
        }
    }
}

// Undoes lift, though the names do not pair one to one: "collection" also returns what
// "btnCollection" and "collections" lifted. Members are emptied through std::exchange as they are
// destroyed, so the guards in the show methods find them null and a later step can build them
// anew.
void FTUView::putBack(const std::string& name) {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (name == "popup") {
        if (labo && labo->popupCard())
            labo->closePopup();
    } else if (name == "rappel") {
        // The effect goes before the picture it animates. standInForHeaderRules has to come last:
        // it reads `_shifumiRules`, and only once that is null does it tell the board to show its
        // own rules again.
        destroyAndReset(_uiFtuEffect);
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_shifumiRules, nullptr));
        standInForHeaderRules();
    } else if (name == "btnContinue") {
        // The glow is tied to the button: without `_btnHome` nothing here is touched, so a second
        // call does nothing.
        if (_btnHome) {
            if (_glowContainer)
                _glowContainer->removeFromParent();
            if (_animatedGlow)
                _animatedGlow->dispose();
            UtilsDisplayGpu::destroyGpuUI(std::exchange(_glowContainer, nullptr));
            _animatedGlow = nullptr;
            UtilsDisplayGpu::destroyGpuUI(std::exchange(_btnHome, nullptr));
        }
    } else if (name == "btnLog") {
        if (_uiChangePseudo) {
            // The listener is taken off before the form is destroyed.
            _uiChangePseudo->removeEvent(UIChangePseudo::CHANGE_PSEUDO);
            UtilsDisplayGpu::destroyGpuUI(std::exchange(_uiChangePseudo, nullptr));
        }
        // Clears the half-dark layer that showNicknameForm set, whether or not a form was still
        // open.
        if (_all)
            _all->setAlpha(0);
    } else if (name == "deck") {
        // The tab returns to the container that held it, the cards to the screen itself.
        putBackIntoLabo("btnDeck", "buttonContainer");
        putBackIntoLabo("uiDeckCards", "");
    } else if (name == "collection") {
        putBackIntoLabo("btnCollection", "buttonContainer");
        putBackIntoLabo("uiUserCards", "");
    } else if (name == "btnDuel") {
        // The button goes back to the lobby only if the overlay still holds it. The hook flag
        // below is cleared in either case.
        if (FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>())
            if (const Ref<WhiskoraBtn> button = lobby->getBtnDuel();
                button && button->ui && button->ui->parent() == this)
                lobby->replaceBtnDuel(button->ui);
        _duelHooked = false;
    } else if (name == "inBox") {
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_btnLetter, nullptr));
    } else if (name == "boss2") {
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_imgBoss2, nullptr));
    } else if (name == "cardElement") {
        // The effect animates `_elementFtu`, so it is destroyed first.
        destroyAndReset(_elementEffect);
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_elementFtu, nullptr));
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_cardElement, nullptr));
    } else if (name == "btnRanking") {
        putBackHeaderButton(NavButtons::MULTIPLAYER);
    } else if (name == "btnMap") {
        putBackHeaderButton(NavButtons::MAP);
    } else if (name == "btnLabo") {
        putBackHeaderButton(NavButtons::LABO);
    } else if (name == "board") {
        if (FTUGameTarget* board = screenAs<FTUGameTarget>())
            board->hideMaskFTUDegrad();
    } else if (name == "greenCard") {
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_greenCard, nullptr));
    } else if (name == "whiteCard") {
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_whiteCard, nullptr));
    } else if (name == "removeDeck") {
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_removeDeckCard, nullptr));
    } else if (name == "cardUpgradeBtn" && _upgradeCardBtn) {
        // Undoes liftUpgradeButton: the copy goes and the labo's own button, hidden meanwhile, is
        // shown again. If the labo is no longer current, only the copy is removed.
        _upgradeCardBtn->hide();
        UtilsDisplayGpu::destroyGpuUI(std::exchange(_upgradeCardBtn, nullptr));
        if (labo)
            if (const Ref<BtnBuilder> own = labo->getUpgradeBtn(1))
                own->show();
    }
}

// Moves the screen's real control, not a copy, onto the overlay. One that is already there is left
// alone, since a second pass would add the screen's offset twice.
void FTUView::liftFromLabo(const std::string& child, bool slide) {
    const Ref<StNavigationView> screen = currentScreen();
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    const Ref<Node> control = labo ? labo->ftuControl(child) : nullptr;
    if (!control || control->parent() == this)
        return;
    // A control at x 40 in a screen that stands at x 100 is moved to 140, so it seems to stay put
    // when its parent changes.
    const Point offset = laboOffset(screen);
    control->setPosition(control->x() + offset.x, control->y() + offset.y);
    onTop(control);
    // Only x slides; y stays as the offset left it.
    if (slide)
        tween(control, SLIDE_SECONDS)
            .to(prop::x, navigationAlign().navigationX + DisplayScale::scale)
            .ease(Ease::InOut);
}

/// `container` is the screen's child that held it; empty for the screen itself.
void FTUView::putBackIntoLabo(const std::string& child, const std::string& container) {
    const Ref<StNavigationView> screen = currentScreen();
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    const Ref<Node> control = labo ? labo->ftuControl(child) : nullptr;
    // Having the overlay as parent is the proof that the control was lifted. Without this test the
    // offset would be taken from a control that never received it.
    if (!control || control->parent() != this)
        return;
    // `labo` cannot be null here, because `control` came from it.
    const Ref<Container> home = container.empty() ? as<Container>(screen) : as<Container>(labo->ftuControl(container));
    // Tested before the position changes, so if the container is missing the control stays on the
    // overlay with its coordinates intact.
    if (!home)
        return;
    const Point offset = laboOffset(screen);
    control->setPosition(control->x() - offset.x, control->y() - offset.y);
    home->addChild(control);
}

// Takes the button's display object out of the header and notes its name, which
// putBackHeaderButton erases again.
void FTUView::liftHeaderButton(const std::string& button) {
    const Ref<Header> bar = header();
    const Ref<BtnNavigation> navigation = bar ? bar->getBtn(button) : nullptr;
    if (!navigation)
        return;
    onTop(navigation->ui);
    // A button lifted by several steps is listed once.
    if (std::ranges::find(_liftedButtons, button) == _liftedButtons.end())
        _liftedButtons.push_back(button);
}

// The names are forgotten first, so the lists are right even when the header or the button is
// gone.
void FTUView::putBackHeaderButton(const std::string& button) {
    std::erase(_liftedButtons, button);
    std::erase(_hookedButtons, button);
    const Ref<Header> bar = header();
    const Ref<BtnNavigation> navigation = bar ? bar->getBtn(button) : nullptr;
    if (!navigation)
        return;
    // The header needs to rebuild its place only if the overlay still holds the button. The click
    // handler is attached again either way.
    if (navigation->ui && navigation->ui->parent() == this)
        bar->replaceBtnNavigation(button);
    navigation->attachOnClick();
}

void FTUView::liftDuelButton() {
    FTUMultiplayerTarget* lobby = screenAs<FTUMultiplayerTarget>();
    const Ref<WhiskoraBtn> button = lobby ? lobby->getBtnDuel() : nullptr;
    if (!button || !button->ui || button->ui->parent() == this)
        return;
    // It keeps its place on the stage, whatever its panel's.
    _duelButtonHome = button->ui->position();
    // The stage position must be worked out while the button still has its old parent, because
    // onTop changes it. The result is then converted to the overlay's coordinates. A button
    // without a parent has its position taken as a stage position.
    const Point onStage = button->ui->parent() ? button->ui->parent()->localToGlobal(_duelButtonHome) : _duelButtonHome;
    onTop(button->ui);
    button->ui->setPosition(globalToLocal(onStage));
    characterAndBubbleOnTop();
}

// The callback carries the step current at creation, which onPlayPressed hands to advanceStep.
void FTUView::showPlayButton(const std::string& picture) {
    _btnPlay = make<StButton>(GpuAssets::getTexture(picture), GetTrad::getString("HOME_BUTTON_LAUNCHGAME"),
                              callback(&FTUView::onPlayPressed, _step));
    TextField& label = _btnPlay->label();
    label.setFontName(FontsManager::getInstance().getFontName("VezeduRavur"));
    label.setFontSize(PLAY_TEXT_SIZE * DisplayScale::scale);
    label.setColor(WHITE);
    label.setHAlign(HAlign::Center);
    label.setWidth(PLAY_TEXT_WIDTH * DisplayScale::scale);
    label.setHeight(_btnPlay->height());
    // Sits 5 scaled pixels above the bottom edge: with a scale of 1, a stage 640 high and a button
    // 60 high, y is 575.
    _btnPlay->setPosition(navigationAlign().navigationX + navigationAlign().btnPlayX,
                          stageHeight() - _btnPlay->height() - PLAY_BOTTOM * DisplayScale::scale);
    onTop(_btnPlay);
}

// The button is dropped before the step advances, so that a next step asking for a play button
// finds the slot empty and builds its own.
void FTUView::onPlayPressed(int step) {
    callEvent(SHOW_PLAY);
    UtilsDisplayGpu::destroyGpuUI(std::exchange(_btnPlay, nullptr));
    advanceStep(step);
}

void FTUView::showRules() {
    if (_shifumiRules)
        return;
    _shifumiRules = addImage(this, "shifumiRules");
    _shifumiRules->alignPivot();
    // The pivot is at the centre, so the position names the centre. The rounding is applied to the
    // left edge: on a stage 800 wide a picture of 301 gets its left edge at 249 and its centre at
    // 399.5. The top edge is at 0.
    _shifumiRules->setPosition(std::floor(stageWidth() / 2 - _shifumiRules->width() / 2) + _shifumiRules->width() / 2,
                               _shifumiRules->height() / 2);
    _uiFtuEffect = make<UIFtuEffect>(_shifumiRules, RULES_PULSE, 0.5);
    standInForHeaderRules();
}

/// The board may still be on its way in: it hides its own rules once the overlay knows it (`setCurrentScreen`).
void FTUView::standInForHeaderRules() {
    // True, meaning the board shows its own picture, exactly when the overlay has none.
    if (FTUGameTarget* board = screenAs<FTUGameTarget>())
        board->showRulesPicture(!_shifumiRules);
}

// Collects the stage rectangles of what stands out at the moment, each at the largest size its
// animation reaches. Absent pieces are skipped, so the result may be empty.
std::vector<Rect> FTUView::liftedOnTop() const {
    std::vector<Rect> lifted;
    // Both grow or pulse about their centres.
    const auto grown = [&](const Ref<Image>& image, double scale) {
        if (!image)
            return;
        // Built from the unscaled local bounds, so the answer is the same at any moment of the
        // animation, even while the card is still at scale 0. Local bounds of 100 by 140 grown by
        // 1.5 give 150 by 210.
        const Point centre = localToGlobal(image->position());
        const double width = scale * image->localBounds().width;
        const double height = scale * image->localBounds().height;
        lifted.push_back({centre.x - width / 2, centre.y - height / 2, width, height});
    };
    grown(_cardElement, CARD_GROWN);
    grown(_shifumiRules, RULES_PULSE);
    const auto shown = [&](const Ref<Node>& node) {
        if (node && node->parent() && node->visible())
            lifted.push_back(node->stageBounds());
    };
    for (const Ref<UICard>& copy : {_greenCard, _whiteCard, _removeDeckCard})
        shown(copy);
    if (_upgradeCardBtn)
        shown(_upgradeCardBtn->ui);
    // The two tabs count only while the overlay holds them; in their usual place they are part of
    // the screen below.
    if (FTULaboTarget* labo = screenAs<FTULaboTarget>())
        for (const char* tab : {"btnDeck", "btnCollection"})
            if (const Ref<Node> control = labo->ftuControl(tab); control && control->parent() == this)
                shown(control);
    if (_arrow) {
        // It bounces by its offset along its axis, either way from where it stands now.
        const Matrix toStage = _arrow->globalTransform();
        // The hypotenuse is the length of the arrow's x axis on the stage, so the margin is right
        // for a turned arrow too: a quarter turn at double size gives a = 0, b = 2 and a factor of
        // 2.
        lifted.push_back(_arrow->stageBounds().inflated(UIAnimArrow::OFFSET * std::hypot(toStage.a, toStage.b)));
    }
    return lifted;
}

void FTUView::showCardElement() {
    FTUGameTarget* board = screenAs<FTUGameTarget>();
    const Ref<UICard> card = board ? board->getCardByCID(ELEMENT_CARD) : nullptr;
    // A second call while the copy is up changes nothing.
    if (!card || _cardElement)
        return;
    // Set before copyImage, so the copy is taken in this state. The state is set on the board's
    // own card.
    card->setState(UICard::State::Full);
    _cardElement = addAt(this, card->copyImage());
    _cardElement->setPivot(_cardElement->width() / 2, _cardElement->width() / 2);
    const Rect all = bounds();
    _cardElement->setX(0.18 * all.width + _cardElement->width() / 2);
    _cardElement->setY(0.19 * all.height + _cardElement->width() / 2);
    _cardElement->setName("aCardElement");
    // Shrunk only after its width has served for the pivot and the position; the tween below then
    // grows it from nothing.
    _cardElement->setScale(0);

    const double factor = ScaleFactor::findScaleFactor();
    // The badge is prepared now but stays hidden until onCardElementGrown can place it against the
    // full-size card.
    _elementFtu = addSprite(this);
    const auto disc = GraphicsUtils::createGradientCircle(static_cast<int>(BADGE_RADIUS * factor), BLACK, BLACK, 1, 1);
    disc->alignPivot();
    _elementFtu->addChild(disc);
    // Keeps the index inside ELEMENT_PICTURES: 7 becomes 3 and -1 becomes 0. Element 0 leaves the
    // plain black disc.
    const int element = std::clamp(card->element(), 0, 3);
    if (element > 0) {
        const auto badge = addCenteredImage(_elementFtu, ELEMENT_PICTURES[element]);
        scaleToWidth(badge, BADGE_PICTURE_WIDTH * factor);
    }
    _elementFtu->setVisible(false);
    tween(_cardElement, 0.4)
        .to(prop::scale, CARD_GROWN)
        .ease(Ease::In)
        .onComplete(callback(&FTUView::onCardElementGrown));
}

void FTUView::onCardElementGrown() {
    // putBack may have removed both while the tween was running.
    if (!_cardElement || !_elementFtu)
        return;
    _elementFtu->setScale(CARD_GROWN);
    // Measured from the grown card, hence only after the tween: with the card at x 200 and 150
    // wide, the badge goes to 200 - 61.5 = 138.5, towards the upper left corner.
    _elementFtu->setPosition(_cardElement->x() - 0.41 * _cardElement->width(),
                             _cardElement->y() - 0.41 * _cardElement->height());
    _elementFtu->setVisible(true);
    onTop(_elementFtu);
    // Started last, once the badge has the scale and place that it pulses around.
    _elementEffect = make<UIFtuEffect>(_elementFtu, BADGE_PULSE, 0.5);
}

// Opens the form once. The listener is added before initialize, `_all` is set half opaque, and the
// character is raised over the form; putBack("btnLog") reverses this.
void FTUView::showNicknameForm() {
    if (_uiChangePseudo)
        return;
    _uiChangePseudo = make<UIChangePseudo>(addSprite(this));
    _uiChangePseudo->addEvent(UIChangePseudo::CHANGE_PSEUDO, callback(&FTUView::onNickname));
    _uiChangePseudo->initialize();
    if (_all)
        _all->setAlpha(0.5);
    onTop(_perso);
    keepBubbleClear();
}

/// The step goes on only once the server has taken the nickname, so a second press starts no second login.
void FTUView::onNickname(const std::string& nickname) {
    // The form stays open meanwhile. nicknameAnswered later either advances the step or tells the
    // form that the name was refused.
    callEvent(CHANGE_PSEUDO, nickname);
}

// A refusal leaves the step where it is, so the player can try again. The form may already be gone
// when the answer comes.
void FTUView::nicknameAnswered(bool accepted) {
    if (accepted)
        return advance();
    if (_uiChangePseudo)
        _uiChangePseudo->refused();
}

void FTUView::showMailButton() {
    if (_btnLetter)
        return;
    // Added after the catcher, it stays the one control in reach while the catcher holds every other touch.
    _mailStep = _step;
    const Ref<Sprite> container = addSprite(this);
    _btnLetter = make<BtnWhiskora>(container, GpuAssets::getTexture("mail"), callback(&FTUView::onMailPressed, _step));
    _btnLetter->ui->setName("ftuMail");
    _btnLetter->ui->setPosition(navigationAlign().btnMailPt);
    const Rect button = _btnLetter->ui->bounds();
    // The text is limited to 80% of the button in both directions.
    const auto count = makeText("1", {.font = "Feast",
                                      .size = MAIL_COUNT_SIZE,
                                      .align = HAlign::Center,
                                      .bold = true,
                                      .maxWidth = 0.8 * button.width,
                                      .maxHeight = 0.8 * button.height});
    // Centred on the container's origin across and on the button's height down: a count 10 wide
    // starts at x -5.
    count->setPosition(-count->width() / 2, button.height / 2 - count->height() / 2);
    _btnLetter->uiContainer()->addChild(count);
    clearMapUnderMail();
}

/// Only the step that showed the button opens the inbox, once: a later lesson may find the button still there.
void FTUView::onMailPressed(int step) {
    if (advanceStep(step))
        callEvent(ASK_INBOX);
}

// Puts an unseen touch area over one part of the map. The screen under it stops taking touches, so
// the area is what answers there.
void FTUView::addBoss2Area() {
    const Ref<StNavigationView> screen = currentScreen();
    if (!screen || _imgBoss2)
        return;
    screen->setTouchable(false);
    const double headerHeight = navigationAlign().headerHeight;
    // The texture is taller than the area by the header's height, and the drawing is shifted to
    // match: its first row shows the screen at BOSS2_TOP * stageHeight() - headerHeight.
    const auto texture = make<RenderTexture>(BOSS2_WIDTH * stageWidth(), BOSS2_HEIGHT * stageHeight() + headerHeight);
    texture->draw(*screen,
                  Matrix::translation(-BOSS2_LEFT * stageWidth(), -(BOSS2_TOP * stageHeight() - headerHeight)));
    _imgBoss2 = make<Image>(texture);
    _imgBoss2->setSize(BOSS2_WIDTH * stageWidth(), BOSS2_HEIGHT * stageHeight());
    // Fully transparent: the picture is there to receive the touch, not to be seen.
    _imgBoss2->setAlpha(0);
    addAt(this, _imgBoss2, BOSS2_LEFT * stageWidth(), BOSS2_TOP * stageHeight());
    _imgBoss2->addEventListenerOnce(TouchEvent::ENDED, callback(&FTUView::onBoss2Touched, _step));
}

// A touch from an earlier step is dropped before it can launch the fight. With the right step the
// tutorial moves on even if the map is no longer the current screen.
void FTUView::onBoss2Touched(int step) {
    if (step != _step)
        return;
    if (FTUMapTarget* map = screenAs<FTUMapTarget>())
        map->askLaunchBoss(SECOND_BOSS);
    advanceStep(step);
}

// `copy` is the member slot to fill. The new card is stored before the old one is destroyed, and a
// null card leaves the slot as it was.
void FTUView::addCardCopy(Ref<UICard>& copy, Ref<UICard> card) {
    if (!card)
        return;
    card->setName("cardCopy");
    UtilsDisplayGpu::destroyGpuUI(std::exchange(copy, card));
    // The glowing card stands above the host: the strongest card of a real collection lies in the first cell, right
    // where he stands, and must stay in sight and under the finger. The bubble still goes over both.
    onTop(_perso);
    onTop(copy);
    onTop(_bubble);
    // A copy lifted late moves the bubble out of its way.
    keepBubbleClear();
}

// Covers the upgrade button of card 1 with a copy whose press belongs to the tutorial.
void FTUView::liftUpgradeButton() {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    const Ref<BtnBuilder> base = labo ? labo->getUpgradeBtn(1) : nullptr;
    if (!base || _upgradeCardBtn)
        return;
    _upgradeCardBtn = labo->createButtonUpgradeForFtu(base, callback(&FTUView::onUpgradeCopyPressed, _step));
    // Without a usable copy the labo's own button is left visible.
    if (!_upgradeCardBtn || !_upgradeCardBtn->ui)
        return;
    // Moves the copy by the gap between its bounds and the original's, since its x need not be its
    // left edge: with x 50, bounds starting at 20 and the original at 300, x becomes 330 and the
    // left edge 300.
    const Rect place = base->ui->stageBounds();
    const Rect own = _upgradeCardBtn->ui->bounds();
    _upgradeCardBtn->ui->setPosition(_upgradeCardBtn->ui->x() + place.x - own.x,
                                     _upgradeCardBtn->ui->y() + place.y - own.y);
    onTop(_upgradeCardBtn->ui);
    // Hidden only once the copy is in place; putBack("cardUpgradeBtn") shows it again.
    base->hide();
}

// Selects the second card of the grid, index 1 like the button that was copied. With fewer than
// two cards nothing is selected, yet the step still advances.
void FTUView::onUpgradeCopyPressed(int step) {
    FTULaboTarget* labo = screenAs<FTULaboTarget>();
    if (!labo || step != _step)
        return;
    const Cards cards = labo->gridCards();
    if (cards.size() > 1)
        labo->selectCard(cards[1]->id);
    advanceStep(step);
}

} // namespace game
