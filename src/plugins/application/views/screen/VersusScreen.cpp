/*
 * Plays the wait for an opponent as a chain of short tweens, where each step starts the next from
 * a completion callback or a delayed call. _buildView lays everything out and brings the rats in;
 * sendSettings then starts the chain that ends in onDealt. Two flags decide when to leave:
 * roomIsReady sets _readyRoom and onDealt sets _readyCard, in either order. Both paths lead to
 * goOn, which moves on to the game view only when both flags are set.
 */
#include "plugins/application/views/screen/VersusScreen.h"

#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/ui/versus/UIWaitingPoints.h"
#include "utils/Toolkit.h"
#include "utils/buttons/BtnScale.h"
#include "utils/loader/ManagerRats.h"

namespace game {
namespace {

constexpr int LEFT_RAT = 145;
constexpr int RIGHT_RAT = 125;

// Places, as shares of the stage, and gaps in design units.
constexpr double RATS_FEET_Y = 0.66;
constexpr double RATS_APART = 260;
constexpr double TEXTS_BOTTOM_Y = 0.8;
constexpr double DOTS_BELOW = 60;
constexpr double CANCEL_ABOVE_BOTTOM = 40;
constexpr double VS_SMALL = 0.158;
constexpr int TEXT_SIZE = 20;

// The sequences, in seconds.
constexpr double STEP = 0.1;
constexpr double BUTTON_SECONDS = 0.5;
constexpr double RAT_SLIDE_SECONDS = 0.3;
constexpr double RAT_SQUASH = 0.6;
constexpr double TEXT_STRETCH = 1.64;
constexpr double TEXT_WIDEN = 1.22;
constexpr double FOUND_STAYS = 1;
constexpr double DEALING_STAYS = 2;
constexpr double GO_ON_DELAY = 1;
constexpr double HIDDEN_TEXT_SCALE = 0.27;

} // namespace

VersusScreen::VersusScreen() : StNavigationView(Screens::VERSUS) {
    useNoTransitions();
}

void VersusScreen::_buildView() {
    buildRats();
    buildTexts();
    // The dots hang below the waiting caption, so buildTexts has to run first; _waitingText is
    // null before it.
    const auto dotsHolder = addSprite(this, stageWidth() / 2, _waitingText->y() + ScaleFactor::resize(DOTS_BELOW));
    _dots = own<UIWaitingPoints>(dotsHolder, 3);

    _btnCancel = own<BtnScale>(Ref<Container>(refOf(this)), callback(&VersusScreen::cancel),
                               GetTrad::getString("BUTTON_CANCEL"), BtnScale::TYPE_GREEN);
    _btnCancel->ui->setName("cancelButton");
    // The resting place is worked out here, but the button starts at the stage's bottom edge and
    // rises to it.
    _cancelY = stageHeight() - ScaleFactor::resize(CANCEL_ABOVE_BOTTOM) - _btnCancel->height();
    _btnCancel->move(stageWidth() / 2, stageHeight());
    tween(_btnCancel->ui, BUTTON_SECONDS).to(prop::y, _cancelY).ease(Ease::Out);

    enterRats();
    _dots->start();
    callEvent(READY);
}

void VersusScreen::buildRats() {
    const int ids[] = {LEFT_RAT, RIGHT_RAT};
    for (int side = 0; side < 2; ++side) {
        const auto holder = addSprite(this, side == 0 ? 0 : stageWidth(), stageHeight() * RATS_FEET_Y);
        const Ref<Image> rat = ManagerRats::getRat(ids[side]);
        holder->addChild(rat);
        // The two rats look left; the left one turns to face the other.
        if (side == 0)
            rat->setScaleX(-rat->scaleX());
        const Rect box = rat->bounds();
        // Centres the picture on the holder and puts its feet on the holder's origin. The box has
        // to be read after the flip: a rat 100 wide and 80 high, flipped about its left edge, has
        // box.x at -100, so x becomes 50 and y becomes -80.
        rat->setPosition(rat->x() - box.x - box.width / 2, rat->y() - box.y - box.height);
        holder->setTouchable(false);
        _rats[side] = holder;
    }
    const double ratHeight = _rats[0]->height();
    _vs = addCenteredImage(this, "vsBtn", stageWidth() / 2, stageHeight() * RATS_FEET_Y - ratHeight / 2);
    _vs->setScale(VS_SMALL);
    _vs->setTouchable(false);
}

void VersusScreen::buildTexts() {
    _waitingText = addCaption("CHALLENGEINVIT_POPUP_WAITINGRANDOM_TITLE", true);
    _foundText = addCaption("CHALLENGEINVIT_POPUP_WAITINGRANDOM_FOUND", false);
    _dealingText = addCaption("VS_CARDSDISTRIB_DESCRIPTION", false);
}

Ref<Image> VersusScreen::addCaption(const std::string& key, bool shown) {
    const auto text = addText(this, GetTrad::getString(key), {.size = TEXT_SIZE, .align = HAlign::Center});
    // With the pivot at the bottom middle, the vertical bounces stretch a caption upwards from a
    // fixed bottom line.
    text->setPivot(text->width() / 2, text->height());
    text->setPosition(stageWidth() / 2, stageHeight() * TEXTS_BOTTOM_Y);
    text->setTouchable(false);
    if (!shown) {
        text->setVisible(false);
        text->setScaleY(HIDDEN_TEXT_SCALE);
    }
    return text;
}

void VersusScreen::enterRats() {
    const double gap = ScaleFactor::resize(RATS_APART) / 2;
    for (int side = 0; side < 2; ++side) {
        const Ref<Sprite>& rat = _rats[side];
        const double half = rat->width() / 2;
        // With a resized gap of 260, rats 100 wide and a stage of 800, the centres land on 220 and
        // 580, leaving 260 between the inner edges.
        const double place = side == 0 ? stageWidth() / 2 - gap - half : stageWidth() / 2 + gap + half;
        tween(rat, RAT_SLIDE_SECONDS).to(prop::x, place).onComplete(callback(&VersusScreen::squash, rat));
    }
    tween(_vs, STEP).to(prop::scale, 1);
}

// Works on the holder's scale, so the left rat's mirrored picture inside keeps its negative
// scaleX. The delay makes the way back begin as the squash ends.
void VersusScreen::squash(const Ref<Sprite>& rat) {
    tween(rat, STEP).to(prop::scaleX, RAT_SQUASH);
    tween(rat, STEP).to(prop::scaleX, 1).delay(STEP);
}

void VersusScreen::roomIsReady() {
    _readyRoom = true;
    goOn();
}

void VersusScreen::sendSettings() {
    _btnCancel->enabled = false;
    _btnCancel->ui->setTouchable(false);
    callEvent(SEND_SETTINGS);
    bounceOut(_waitingText, callback(&VersusScreen::afterWaiting));
}

// Leaves the text visible at its normal height; hiding it is up to the callback, 0.2 seconds
// later.
void VersusScreen::bounceOut(const Ref<Image>& text, Callback<> then) {
    tween(text, STEP).to(prop::scaleY, TEXT_STRETCH);
    tween(text, STEP).to(prop::scaleY, 1).delay(STEP).onComplete(std::move(then));
}

void VersusScreen::bounceIn(const Ref<Image>& text) {
    text->setVisible(true);
    tween(text, STEP).to(prop::scaleX, TEXT_WIDEN).to(prop::scaleY, TEXT_STRETCH);
    tween(text, STEP).to(prop::scaleX, 1).to(prop::scaleY, 1).delay(STEP);
}

void VersusScreen::afterWaiting() {
    _waitingText->setVisible(false);
    _dots->hide();
    tween(_btnCancel->ui, BUTTON_SECONDS).to(prop::y, stageHeight()).ease(Ease::Out);
    showFound();
}

void VersusScreen::showFound() {
    bounceIn(_foundText);
    // The delay covers the 0.2 seconds of the bounce, so the caption rests for a full second: 1.2
    // in all.
    gpuDelayCall(callback(&VersusScreen::afterFound), 2 * STEP + FOUND_STAYS);
}

void VersusScreen::afterFound() {
    bounceOut(_foundText, callback(&VersusScreen::showDealing));
}

void VersusScreen::showDealing() {
    _foundText->setVisible(false);
    bounceIn(_dealingText);
    gpuDelayCall(callback(&VersusScreen::afterDealing), 2 * STEP + DEALING_STAYS);
}

void VersusScreen::afterDealing() {
    bounceOut(_dealingText, callback(&VersusScreen::onDealt));
}

// Reached about 4 seconds after sendSettings: 0.2 + 1.2 + 0.2 + 2.2 + 0.2. With the room ready
// before then, two more delays of one second bring the board at about 6.
void VersusScreen::onDealt() {
    _dealingText->setVisible(false);
    tween(_rats[0], RAT_SLIDE_SECONDS).to(prop::x, 0);
    tween(_rats[1], RAT_SLIDE_SECONDS).to(prop::x, stageWidth());
    tween(_vs, STEP).to(prop::scale, VS_SMALL).onComplete(callback([](VersusScreen& self) {
        self._vs->setVisible(false);
    }));
    _readyCard = true;
    gpuDelayCall(callback(&VersusScreen::goOn), GO_ON_DELAY);
}

// A call that finds a flag still false does nothing, as the side that comes later calls again.
void VersusScreen::goOn() {
    if (_readyRoom && _readyCard)
        gpuDelayCall(callback(&VersusScreen::openBoard), GO_ON_DELAY);
}

void VersusScreen::openBoard() {
    changeView(Screens::GAME);
}

} // namespace game
