#include "plugins/application/views/screen/ui/tutorial/UIBubble.h"

#include "utils/Toolkit.h"
#include "utils/text/FontsManager.h"

namespace game {
namespace {

constexpr double SHOW_DELAY = 0.5;
constexpr double GROW_SECONDS = 0.3;
constexpr double NEXT_HEIGHT = 20;
constexpr double NEXT_SIZE = 8;
constexpr double NEXT_BOTTOM_MARGIN = 12;
constexpr Color NEXT_COLOR = 0x6E5A64;
constexpr double MESSAGE_SIZE = 48;
/// The body's height over the message box's, and the box's top as a share of the body's height.
constexpr double MESSAGE_BOX_SHARE = 1.5;
constexpr double MESSAGE_TOP = 0.1;

struct SpearPlace {
    double degrees;
    double x; ///< as a share of the width, plus `xScaled` times the scale
    double xScaled;
    double y; ///< as a share of the height, plus `yScaled` times the scale
    double yScaled;
    bool flipped;
};

/// By direction, 1 to 6.
constexpr SpearPlace SPEAR_PLACES[] = {
    {0, 1, -6, 0.7, 0, false}, {180, 0, 5, 0.7, 0, true}, {90, 0.85, 0, 1, -8, true},
    {0, 0.1, 0, 1, 0, false},  {0, 1, -7, 0.2, 0, true},  {90, 0, 2, 0.1, 0, false},
};

} // namespace

UIBubble::UIBubble(std::string text, double width, double height, int direction, bool animate, bool clickNext)
    : _text(std::move(text)), _maxWidth(width), _maxHeight(height), _direction(direction), _animate(animate),
      _clickNext(clickNext) {}

void UIBubble::setUp() {
    SpriteRemovable::setUp();
    _body = addChild(make<QuadBatch>());
    drawBody(_direction);
    const Rect measured = bounds();
    _message = make<TextField>(measured.width / 1.2, measured.height / MESSAGE_BOX_SHARE, _text, "Arial",
                               ScaleFactor::resize(MESSAGE_SIZE), BLACK, true);
    _message->setAutoScale(true);
    _message->setTouchable(false);
    addAt(this, _message, 0.05 * _maxWidth, MESSAGE_TOP * _maxHeight);
    stackOnTop();
    const Rect all = bounds();
    setPivot(all.x + all.width / 2, all.y + all.height / 2);
    // It only speaks: touches go to what lies beneath.
    setTouchable(false);
    maxWidth = all.width;
    maxHeight = all.height;
    if (_animate)
        setScale(0);
}

void UIBubble::drawBody(int direction) {
    _body->reset();
    const Ref<Texture> half = GpuAssets::getTexture("bossDialogBulle");
    const auto left = make<Image>(half);
    left->setSize(_maxWidth / 2, _maxHeight);
    _body->add(*left);
    const auto right = make<Image>(half);
    right->setSize(_maxWidth / 2, _maxHeight);
    right->setScaleX(-right->scaleX());
    right->setX(_maxWidth);
    _body->add(*right);
    const auto spear = make<Image>(GpuAssets::getTexture("bossDialogArrow"));
    placeSpear(*spear, direction);
    _body->add(*spear);

    destroyAndReset(_next);
    _next = make<TextField>(
        _maxWidth, NEXT_HEIGHT * DisplayScale::scale, GetTrad::getString("INTERFACE_INSTRUCTION_TOUCH", "ftu"),
        FontsManager::getInstance().getFontName("VezeduRavur"), NEXT_SIZE * DisplayScale::scale, NEXT_COLOR, true);
    _next->setTouchable(false);
    _next->setVisible(_clickNext);
    addAt(this, _next, 0, _maxHeight - NEXT_BOTTOM_MARGIN * DisplayScale::scale - _next->height());
}

void UIBubble::placeSpear(Image& spear, int direction) {
    spear.setRotation(0);
    spear.setScale(1);
    _direction = direction;
    if (direction < RIGHT_DOWN || direction > LEFT_UP) {
        spear.setPosition(0, 0);
        return;
    }
    const SpearPlace& place = SPEAR_PLACES[direction - 1];
    const double scale = DisplayScale::scale;
    spear.setPosition(place.x * _maxWidth + place.xScaled * scale, place.y * _maxHeight + place.yScaled * scale);
    spear.setRotation(radians(place.degrees));
    if (place.flipped)
        spear.setScaleY(-1);
}

void UIBubble::update(int direction) {
    drawBody(direction);
    addChild(_body);
    addChild(_next);
    _messageBelow = true;
}

void UIBubble::show() {
    _status = "shown";
    displayClock().removeTweens(this);
    tween(this, GROW_SECONDS).delay(SHOW_DELAY).to(prop::scale, 1).onComplete(callback([](UIBubble& self) {
        self.dispatchEvent(SHOWN);
    }));
}

void UIBubble::hide() {
    _status = "hidden";
    displayClock().removeTweens(this);
    tween(this, GROW_SECONDS).to(prop::scale, 0).onComplete(callback([](UIBubble& self) {
        self.dispatchEvent(HIDDEN);
    }));
}

void UIBubble::updateTxt(const std::string& text, bool next) {
    _message->setText(text);
    _clickNext = next;
    _next->setVisible(next);
    if (_messageBelow)
        stackOnTop();
}

void UIBubble::stackOnTop() {
    addChild(_body);
    addChild(_message);
    addChild(_next);
    _messageBelow = false;
}

double UIBubble::fittedHeight() const {
    // The message's box is two thirds of the body's height, a tenth of the way down, and its words stand in the
    // middle of it: their lower half and the continue line fill what is left below the box's middle.
    const double words = _message->textBounds().height;
    const double line = (_clickNext ? NEXT_HEIGHT + NEXT_BOTTOM_MARGIN : NEXT_BOTTOM_MARGIN) * DisplayScale::scale;
    const double belowMiddle = 1 - MESSAGE_TOP - 1 / (2 * MESSAGE_BOX_SHARE);
    return std::min(_maxHeight, std::max(MESSAGE_BOX_SHARE * words, (words / 2 + line) / belowMiddle));
}

double UIBubble::widestText() const {
    return _maxWidth / 1.2;
}

void UIBubble::remove() {
    UtilsDisplayGpu::destroyGpuChildren(this);
}

} // namespace game
