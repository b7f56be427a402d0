/*
 * Holds two picture buttons that shrink under the finger and report the tap as an event.
 * `UiMapButton` can also count down on the shared ticker and hide itself when its time is up.
 * `BtnCheese` locks itself after a tap until `enable` is called, and picks its event by account
 * type.
 */
#include "plugins/application/views/screen/ui/map/UiMapButton.h"

#include "platform/time/WallClock.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/statics/Config.h"
#include "utils/Toolkit.h"

namespace game {
namespace {

constexpr double IMAGE_SCALE = 1.5;
constexpr double FADE_SECONDS = 0.5;
constexpr double BUTTON_PRESSED = 0.95;
constexpr double CHEESE_PRESSED = 0.8;
constexpr int CHEESE_LABEL_SIZE = 8;
constexpr Color CHEESE_LABEL_COLOR = 0x661F00;
constexpr double CHEESE_LABEL_WIDTH = 48;
constexpr double CHEESE_LABEL_HEIGHT = 25;
constexpr double CHEESE_LABEL_TURN_DEGREES = -7;
/// The middle of the sign, which holds two lines, as a share of the picture's height.
constexpr double CHEESE_SIGN_MIDDLE = 0.76;

} // namespace

UiMapButton::UiMapButton(Ref<Container> dpo, std::string image, Callback<> onClick, std::int64_t endTime)
    : BasicStUI(std::move(dpo)), _imageName(std::move(image)), _onClick(std::move(onClick)), _endTime(endTime) {}

void UiMapButton::_buildUI() {
    const auto image = addCenteredImage(uiContainer(), _imageName);
    image->setScale(IMAGE_SCALE);
    ui->setName(_imageName);
    // The callback given at construction is just one listener of CLICK; others can be added from
    // outside.
    if (_onClick)
        addEvent(CLICK, _onClick);
    ui->addEventListener(TouchEvent::TOUCH, callback(&UiMapButton::onTouch));
    // Zero counts as an end time, one long past, so the first tick hides such a button. Only a
    // negative value keeps it off the ticker.
    if (_endTime >= 0) {
        _secondsLeft = _endTime - WallClock::nowSeconds();
        Ticker::getInstance().addListener(this);
    }
}

void UiMapButton::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        setScale(BUTTON_PRESSED);
    } else if (touch.phase == TouchPhase::Ended) {
        setScale(1);
        callEvent(CLICK);
    }
}

// Works on a count taken once at build time and does not read the clock again. Starting from 2,
// three ticks bring it to -1 and the fourth leaves the ticker and hides the button.
void UiMapButton::tick() {
    if (_secondsLeft < 0) {
        Ticker::getInstance().removeListener(this);
        setVisible(false);
        return;
    }
    --_secondsLeft;
}

BasicStUI& UiMapButton::show() {
    setVisible(true);
    ui->setAlpha(0);
    tween(ui, FADE_SECONDS).to(prop::alpha, 1);
    return *this;
}

BasicStUI& UiMapButton::hide() {
    tween(ui, FADE_SECONDS).to(prop::alpha, 0);
    return *this;
}

// The ticker was given a plain `this`, so it must let go before the button does. The base comes
// last, while `ui` is still needed above.
void UiMapButton::tearDown() {
    if (ui)
        ui->removeEventListeners();
    removeEvent(CLICK);
    Ticker::getInstance().removeListener(this);
    BasicStUI::tearDown();
}

BtnCheese::BtnCheese(Ref<Container> dpo) : BasicStUI(std::move(dpo), false) {}

void BtnCheese::_buildUI() {
    ui->setName("btnCheese");
    const auto background = addImage(uiContainer(), "btnCheesePopup");
    const Rect box = background->localBounds();
    const double width = ScaleFactor::resize(CHEESE_LABEL_WIDTH * 4);
    const auto label = addText(uiContainer(), GetTrad::getString("REVIVE_ACCESS_BUTTON"),
                               {.size = CHEESE_LABEL_SIZE,
                                .color = CHEESE_LABEL_COLOR,
                                .align = HAlign::Center,
                                .bold = true,
                                .multiLine = true,
                                .maxWidth = width,
                                .maxHeight = ScaleFactor::resize(CHEESE_LABEL_HEIGHT * 4)});
    label->alignPivot(0.5, 0.5);
    // On a sign 200 high the label's middle sits at 152.
    label->setPosition(box.width / 2, box.height * CHEESE_SIGN_MIDDLE);
    label->setRotation(radians(CHEESE_LABEL_TURN_DEGREES));
    // With the pivot in the middle the press shrinks towards the centre, and the button's position
    // now means its centre, not its corner.
    ui->setPivot(wholeHalf(box.width), wholeHalf(box.height));
    ui->addEventListener(TouchEvent::TOUCH, callback(&BtnCheese::onTouch));
}

void BtnCheese::onTouch(const Touch& touch) {
    if (!_tappable)
        return;
    if (touch.phase == TouchPhase::Began) {
        setScale(CHEESE_PRESSED);
    } else if (touch.phase == TouchPhase::Ended) {
        setScale(1);
        // Locked before the event goes out, so that a listener which calls `enable` at once is not
        // overruled.
        _tappable = false;
        // The account type is read at the tap, so a change since the button was built counts.
        callEvent(Config::accountType() == ModelParameters::ACCOUNT_FACEBOOK ? GET_FRIENDS_FOR_CHEESE
                                                                             : SUGGEST_MERGE_FOR_CHEESE);
    }
}

} // namespace game
